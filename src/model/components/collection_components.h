// Treasure chests, who may open them, and who keeps what they give.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"

namespace Velmora {

// Holds the records for chests, their openers and the holder of the collected items, with a group
// for each so that they can be found by component. Assets and scene objects are held by `Ref`, so
// forward declarations are enough here. What changes during play stays out of `Describe`.
class Animator;
class SceneObject;
struct CollectionDatabase;
struct CollectionItem;

struct TreasureChestComponent : IComponent {
    Ref<CollectionDatabase> collectionDatabase;
    Ref<Animator> animator;
    float touchToOpenRadius = 1.33f;
    Ref<SceneObject> pedestalObject;
    Vec2Int id{0};  ///< the cell, saved once the chest is open

    // Run-time state.
    bool isOpened = false;

    // `isOpened` is left out, so a new chest starts closed until other code sets it.
    void Describe(Fields& fields) override {
        fields("collectionDatabase", collectionDatabase)("animator", animator)("touchToOpenRadius", touchToOpenRadius);
        fields("pedestalObject", pedestalObject)("id", id);
    }
};

struct TreasureChestOpenerComponent : IComponent {
    int data = 0;

    void Describe(Fields& fields) override { fields("data", data); }
};

// The buffs treat the entity that carries this as the player and reach its collector and mover
// through `owner`.
struct CollectionHolderComponent : IComponent {
    Ref<CollectionDatabase> collectionDatabase;

    // Run-time state.
    std::vector<Ref<CollectionItem>> items;

    void Describe(Fields& fields) override { fields("collectionDatabase", collectionDatabase); }
};

struct TreasureChestGroup : ComponentGroupOf<TreasureChestComponent> {};
struct TreasureChestOpenerGroup : ComponentGroupOf<TreasureChestOpenerComponent> {};
struct CollectionHolderGroup : ComponentGroupOf<CollectionHolderComponent> {};

}  // namespace Velmora
