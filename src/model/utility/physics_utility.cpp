/*
 * Solves for the launch speed that carries a throw at a chosen angle through the target, or
 * through a point at the target's height where the range is cut short.
 */
#include "model/utility/physics_utility.h"

#include "engine/physics/physics.h"

namespace Velmora::PhysicsUtility {

Throw BallisticSim(Vec3 from, Vec3 to, float angle, float maxLength) {
    const Vec3 offset = to - from;
    const Vec3 heading = Normalized(WithY(offset, 0));
    const float ground = Length(WithY(offset, 0));
    // A target 10 away and 10 up lies at 45 degrees, so an angle of 30 is raised to 50.
    const float degrees = std::max(angle, std::atan2(offset.y, ground) * radiansToDegrees + 5);
    const Throw impossible{.impactPos = from};
    if (degrees >= 90 || heading == Vec3{0}) return impossible;

    const float range = std::min(ground, maxLength);
    const float cosine = std::cos(degrees * degreesToRadians);
    const float sine = std::sin(degrees * degreesToRadians);
    const float speed =
        std::sqrt(range * range * std::abs(Physics::gravity.y) / 2 / (cosine * (range * sine - offset.y * cosine)));
    // Catches a point too high for the angle at the shortened range, where the root is of a
    // negative number.
    if (!std::isfinite(speed) || speed <= 0) return impossible;
    return {WithY(heading * cosine, sine) * speed, range / (cosine * speed), from + WithY(heading * range, offset.y)};
}

}  // namespace Velmora::PhysicsUtility
