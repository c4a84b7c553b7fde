// The launch of a throw under the world's gravity.
#pragma once

#include "base/math.h"

namespace Velmora::PhysicsUtility {

struct Throw {
    Vec3 throwVector{0};
    float arrivalTime = 0;
    Vec3 impactPos{0};
};

/// Throws at `angle` degrees, but at least 5 above the line to the target, and no farther than `maxLength` over the
/// ground. An impossible throw has no velocity and lands where it began.
Throw BallisticSim(Vec3 from, Vec3 to, float angle, float maxLength);

}  // namespace Velmora::PhysicsUtility
