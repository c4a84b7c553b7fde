// What the systems of the luggage chain share. Luggage is a second hauling loop that no shipped floor uses yet.
#pragma once

#include "ecs/collider_trigger_listener.h"
#include "ecs/entity.h"
#include "engine/physics/collider.h"

namespace Velmora {

struct EaseDefinition;

const EaseDefinition& Eases();

/// A record of the entity that the collider's listener reports for, or null.
template <class Record>
Ref<Record> RecordBehind(Ref<Collider> collider) {
    const Ref<ColliderTriggerListener> listener = collider->Self().Get<ColliderTriggerListener>();
    return listener && listener->owner ? listener->owner->GetComponent<Record>() : nullptr;
}

/// Moves an object a share of its remaining way.
void Approach(Ref<Transform> moved, Vec3 target, float share);

/// Interpolates the direction from the origin and the length.
Vec3 SlerpVectors(Vec3 from, Vec3 to, float progress);

}  // namespace Velmora
