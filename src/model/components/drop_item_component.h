// What a stone drops: coal, ore and tokens.
#pragma once

#include "base/fields.h"
#include "base/routine.h"
#include "base/utility/value_types.h"
#include "ecs/component.h"
#include "ecs/component_group.h"

namespace Velmora {

class Collider;
class DropItemAnimator;
class SceneObject;
struct DropItemAttribute;

struct DropItemComponent : IComponent {
    Ref<Collider> collider;
    Ref<SceneObject> effect;
    Ref<DropItemAnimator> dropItemAnimator;

    // Run-time state.
    Ref<DropItemAttribute> attribute;
    bool isEffect = false;                                   ///< being collected or handed in
    Vec2Int parentResourceID = Vector2IntUtility::MinusOne;  ///< the cell of the stone it came from
    bool isCaptured = false;                                 ///< taken by a collector
    bool isCollected = false;                                ///< taken out of the tallies and the save
    Routine flight;                                          ///< onto the stack, or off it

    void Describe(Fields& fields) override {
        fields("collider", collider)("effect", effect)("dropItemAnimator", dropItemAnimator);
    }
};

struct TokenComponent : IComponent {
    Ref<Collider> collider;
    Ref<SceneObject> effect;
    Ref<DropItemAnimator> dropItemAnimator;

    // Run-time state.
    Ref<DropItemAttribute> attribute;
    bool isEffect = false;
    int parentResourceIndex = -1;
    bool isCaptured = false;

    void Describe(Fields& fields) override {
        fields("collider", collider)("effect", effect)("dropItemAnimator", dropItemAnimator);
    }
};

struct DropItemGroup : ComponentGroupOf<DropItemComponent> {};

}  // namespace Velmora
