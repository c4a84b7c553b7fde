/*
 * Each frame, after the updates, the distance moved along the object's forward direction becomes
 * an angle shared by all axles, and sparks start or stop when movement does.
 */
#include "views/world/rolling_wheels.h"

#include "base/fields.h"
#include "engine/render/particle_system.h"

namespace Velmora {

namespace {
// Any faster, and the spokes seem to stand still or run backward.
constexpr float maxDegreesPerFrame = 25;
}  // namespace

void RollingWheels::Describe(Fields& fields) { fields("axles", axles)("radius", radius)("sparks", sparks); }

void RollingWheels::LateUpdate() {
    const Vec3 position = Self().Position();
    // Sideways movement counts for nothing, and reversing gives a negative travel. The first frame
    // has no earlier position and yields 0.
    const float travel = glm::dot(position - lastPosition.value_or(position), Self().Forward());
    lastPosition = position;

    const bool isMoving = travel != 0;
    if (isMoving) {
        // With a radius of 0.3, a travel of 0.1 turns 19.1 degrees, while 0.2 would give 38.2 and
        // is held to 25.
        angle = Repeat(angle + Clamp(travel / radius * radiansToDegrees, -maxDegreesPerFrame, maxDegreesPerFrame), 360);
        for (const Ref<Transform>& axle : axles) axle->SetLocalEulerAngles({angle, 0, 0});
    }
    if (sparks && isMoving != wasMoving) isMoving ? sparks->Play() : sparks->Stop();
    wasMoving = isMoving;
}

}  // namespace Velmora
