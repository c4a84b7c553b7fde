// Crafting: the player's stock, and the area that turns it into an object.
#pragma once

#include "base/fields.h"
#include "base/serializable_dictionary.h"
#include "ecs/component.h"
#include "ecs/component_group.h"

namespace Velmora {

class BoxCollider;
class ColliderTriggerListener;
struct DropItemAttribute;
struct RequireResourceAttribute;

struct PlayerStorageComponent : IComponent {
    // Run-time state.
    SerializableDictionary<Ref<DropItemAttribute>, int> stockItemList;
};

struct CraftAreaComponent : IComponent {
    Ref<BoxCollider> collider;
    Ref<ColliderTriggerListener> listener;
    Ref<RequireResourceAttribute> requireAttribute;

    // Run-time state.
    float waitTimer = 0;  ///< delivery waits while this is above 0
    float deliverTimer = 0;
    bool isStay = false;

    void Describe(Fields& fields) override {
        fields("collider", collider)("listener", listener)("requireAttribute", requireAttribute);
    }
};

struct PlayerStorageGroup : ComponentGroupOf<PlayerStorageComponent> {};
struct CraftAreaGroup : ComponentGroupOf<CraftAreaComponent> {};

}  // namespace Velmora
