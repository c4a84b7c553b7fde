/*
 * Gives the luggage systems shared access to the easing curves and two ways of blending positions.
 */
#include "systems/luggage/luggage_support.h"

#include "core/singleton.h"
#include "model/definitions/ease_definition.h"
#include "model/resources_data.h"

namespace Velmora {

const EaseDefinition& Eases() { return *Singleton::instance->resourceData->easeDefinition; }

void Approach(Ref<Transform> moved, Vec3 target, float share) {
    moved->SetPosition(Lerp(moved->Position(), target, share));
}

Vec3 SlerpVectors(Vec3 from, Vec3 to, float progress) {
    const Vec3 axis = Normalized(glm::cross(from, to));
    // Vectors on one line through the origin leave no axis to turn about, so they are blended
    // straight.
    if (axis == Vec3(0)) return Lerp(from, to, progress);
    return AngleAxis(Angle(from, to) * Clamp01(progress), axis) * Normalized(from) *
           Lerp(Length(from), Length(to), progress);
}

}  // namespace Velmora
