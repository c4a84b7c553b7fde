// A place where carried items are handed in: the drill's coal hand-in, or the ore space in front of the lift.
#pragma once

#include "base/fields.h"
#include "base/utility/value_types.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class Collider;
class ColliderTriggerListener;
struct DropItemAttribute;
struct NaturalResourceCollectorComponent;

/// What the two kinds of hand-in share. No entity carries it by itself.
struct AReleasePoint : IComponent {
    Ref<Collider> collider;
    Ref<ColliderTriggerListener> listener;
    Ref<DropItemAttribute> dropItemAttribute;  ///< the kind accepted
    Ref<Transform> minionDespawnPoint;
    Ref<Transform> minionDespawnCollectPoint;

    // Run-time state.
    Vec3 position{0};  ///< copied from the scene object at set-up

    void Describe(Fields& fields) override {
        fields("collider", collider)("listener", listener)("dropItemAttribute", dropItemAttribute);
        fields("minionDespawnPoint", minionDespawnPoint)("minionDespawnCollectPoint", minionDespawnCollectPoint);
    }

protected:
    AReleasePoint() = default;
};

struct CoalReleasePointComponent : AReleasePoint {
    Ref<SceneObject> targetObject;  ///< receives the coal
    Ref<SceneObject> releaseAreaCanvas;

    void Describe(Fields& fields) override {
        AReleasePoint::Describe(fields);
        fields("targetObject", targetObject)("releaseAreaCanvas", releaseAreaCanvas);
    }
};

struct ResourceStorageSpaceComponent : AReleasePoint {
    Ref<SceneObject> targetObject;  ///< receives the ore
    Vec3Int storageSpaceSize{5, 1000, 5};
    Vec3 storageSpaceOffset{0, 1.33f, 0};
    float storageMaxCount = 1'000'000;

    // Run-time state.
    Ref<NaturalResourceCollectorComponent> innerCollector;

    void Describe(Fields& fields) override {
        AReleasePoint::Describe(fields);
        fields("targetObject", targetObject)("storageSpaceSize", storageSpaceSize);
        fields("storageSpaceOffset", storageSpaceOffset)("storageMaxCount", storageMaxCount);
    }
};

struct CoalReleasePointGroup : ComponentGroupOf<CoalReleasePointComponent> {};
struct ResourceStorageSpaceGroup : ComponentGroupOf<ResourceStorageSpaceComponent> {};

}  // namespace Velmora
