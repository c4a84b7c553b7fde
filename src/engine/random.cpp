/*
 * Shapes the 32 random bits of the host's source into ranges and points. Each call advances that
 * shared source, so the order of calls is part of what a seeded run repeats.
 */
#include "engine/random.h"

#include "engine/engine.h"

namespace Velmora::Random {

uint32_t Bits() { return Engine::Current().GetHost().random->Next(); }

// A float holds 24 bits exactly, so the result stays below 1.
float Value() { return static_cast<float>(Bits() >> 8) / (1 << 24); }

float Range(float low, float high) { return low + (high - low) * Value(); }

int Range(int low, int high) {
    const int64_t span = int64_t{high} - low;
    // Scales without a division: with a span of 6, bits of 2^31 give 3. A reversed range counts
    // down, so 5 to 2 yields 5, 4 or 3.
    const auto offset = static_cast<int64_t>(Bits() * static_cast<uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? low - offset : low + offset);
}

Vec2 InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * pi);
    // The root spreads the points evenly over the area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

}  // namespace Velmora::Random
