// An item lying on the floor, and the spawner that put it there.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class Collider;
class ColliderTriggerListener;
struct AFieldItem;

struct FieldItemComponent : IComponent {
    Ref<AFieldItem> fieldItem;
    Ref<Transform> model;
    Ref<Collider> collider;
    Ref<ColliderTriggerListener> triggerListener;

    // Run-time state.
    bool isHit = false;  ///< the player touches it

    void Describe(Fields& fields) override {
        fields("fieldItem", fieldItem)("model", model)("collider", collider)("triggerListener", triggerListener);
    }
};

struct FieldItemSpawnerComponent : IComponent {
    float spawnInterval = 0;

    // Run-time state.
    Ref<FieldItemComponent> currentFieldItemComponent;
    float spawnTimer = 0;
    Ref<AFieldItem> fieldItemToSpawn;

    void Describe(Fields& fields) override { fields("spawnInterval", spawnInterval); }
};

struct FieldItemGroup : ComponentGroupOf<FieldItemComponent> {};
struct FieldItemSpawnerGroup : ComponentGroupOf<FieldItemSpawnerComponent> {};

}  // namespace Velmora
