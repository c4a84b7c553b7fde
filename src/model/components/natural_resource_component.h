// A stone, and the spots around it where miners work.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class ColliderTriggerListener;
class HealthBar;
class MeshRenderer;
class Rigidbody;
class StoneAnimator;
struct MinionAssignPointComponent;
struct MoveComponent;
struct NaturalResourceCollectorComponent;
struct NaturalResourceData;
struct PicManComponent;

struct NaturalResourceComponent : IComponent {
    enum class State { None, Collecting, RePop, Spawn, Idle, Effect, Approach, InExplosiveRange };

    Ref<NaturalResourceData> naturalResourceData;
    Ref<ColliderTriggerListener> listener;
    Ref<Rigidbody> rigidbody;
    Ref<MeshRenderer> material;
    int fixedPricePower = 0;
    Ref<Transform> assignPointRoot;  ///< its children are the miners' work spots
    Ref<Transform> itemPopPoint;
    Color resourceColor = Color::Clear();  ///< tints the debris
    Ref<SceneObject> model;
    Ref<Transform> healthBarPos;
    Vec2Int id{0};  ///< the cell, which keys the save record

    // Run-time state.
    Ref<NaturalResourceCollectorComponent> playerCollector;
    std::vector<Ref<MinionAssignPointComponent>> assignPoints;
    int durability = 0;
    float rePopTimer = 0;
    float effectTimer = 0;
    Ref<HealthBar> healthBar;
    Ref<StoneAnimator> stoneAnimator;
    State state = State::Idle;

    void Describe(Fields& fields) override {
        fields("naturalResourceData", naturalResourceData)("listener", listener)("rigidbody", rigidbody);
        fields("material", material)("fixedPricePower", fixedPricePower)("assignPointRoot", assignPointRoot);
        fields("itemPopPoint", itemPopPoint)("resourceColor", resourceColor)("model", model);
        fields("healthBarPos", healthBarPos)("id", id);
    }
};

/// One work spot. The three lists name the same miners in the same order.
struct MinionAssignPointComponent : IComponent {
    int maxAssignCount = 1;

    // Run-time state.
    std::vector<Ref<NaturalResourceCollectorComponent>> collectors;
    std::vector<Ref<PicManComponent>> collectMinions;
    std::vector<Ref<MoveComponent>> collectMinionMoves;

    void Describe(Fields& fields) override { fields("maxAssignCount", maxAssignCount); }
};

struct NaturalResourceGroup : ComponentGroupOf<NaturalResourceComponent> {};

}  // namespace Velmora
