/*
 * A small generator whose whole state is one 32-bit number, which each draw advances and then
 * scrambles.
 */
#include "engine/render/dice.h"

namespace Velmora {

Dice::Dice(Vec3 place, uint32_t seed) : state(seed) {
    // Scrambling between the axes makes their order count, so (1, 2, 0) and (2, 1, 0) start
    // differently.
    for (int axis = 0; axis < 3; axis++) state = Next() + static_cast<uint32_t>(RoundToInt(place[axis] * 100));
}

uint32_t Dice::Next() {
    uint32_t bits = state += 0x9E3779B9;
    bits = (bits ^ (bits >> 16)) * 0x21F0AAAD;
    bits = (bits ^ (bits >> 15)) * 0x735A2D97;
    return bits ^ (bits >> 15);
}

float Dice::Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

Vec3 Dice::OnSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even height gives even
    // directions.
    const float height = Signed();
    const float turn = Value() * 2 * pi;
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::sin(turn), height, radius * std::cos(turn)};
}

}  // namespace Velmora
