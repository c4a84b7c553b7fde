// The range in which a collector finds stones.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"

namespace Velmora {

// Pairs a collider and its trigger listener with the stones found through them: one near resource
// and a list of hits. Both start empty.
class Collider;
class ColliderTriggerListener;
struct NaturalResourceComponent;

struct CollectorColliderComponent : IComponent {
    Ref<Collider> collider;
    Ref<ColliderTriggerListener> listener;

    // Run-time state.
    Ref<NaturalResourceComponent> nearResource;
    std::vector<Ref<NaturalResourceComponent>> HitResourceList;

    // Only the collider and the listener are described; the stones found belong to the running
    // scene.
    void Describe(Fields& fields) override { fields("collider", collider)("listener", listener); }
};

struct CollectorColliderGroup : ComponentGroupOf<CollectorColliderComponent> {};

}  // namespace Velmora
