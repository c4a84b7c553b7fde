// A piece of luggage, and the side of a character that carries it.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "model/components/move_component.h"

namespace Velmora {

class Collider;
class ColliderTriggerListener;
class MeshRenderer;
class Rigidbody;
struct BuggageHolderComponent;
struct BuggageType;
struct PicManComponent;

struct BuggageComponent : IComponent {
    enum class State { Spawn, Idle, Effect };

    Ref<BuggageType> buggageType;
    Ref<MeshRenderer> renderer;
    Ref<MeshRenderer> meshFilter;
    Ref<Collider> collider;
    Ref<ColliderTriggerListener> listener;
    Ref<Rigidbody> rigidbody;

    // Run-time state.
    int fixedPricePower = 0;
    std::vector<Ref<BuggageHolderComponent>>
        bringingHolders;  ///< the carriers of a large piece; the next two lists run beside it
    std::vector<Ref<PicManComponent>> bringingPicmans;
    std::vector<Ref<MoveComponent>> bringingPicmansMove;
    State state = State::Idle;

    void Describe(Fields& fields) override {
        fields("buggageType", buggageType)("renderer", renderer)("meshFilter", meshFilter)("collider", collider);
        fields("listener", listener)("rigidbody", rigidbody);
    }
};

struct BuggageHolderComponent : IComponent {
    bool canGetFromStorage = true;
    int maxStockBuggage = 1;
    Ref<Transform> stockingPoint;
    Ref<ColliderTriggerListener> listener;

    // Run-time state.
    std::vector<Ref<BuggageComponent>> stockingBuggages;  ///< a follower is free for luggage while this is empty

    void Describe(Fields& fields) override {
        fields("canGetFromStorage", canGetFromStorage)("maxStockBuggage", maxStockBuggage);
        fields("stockingPoint", stockingPoint)("listener", listener);
    }
};

/// Marks a piece that takes several carriers.
struct MultiHoldingBuggageComponent : Behaviour {};

struct BuggageGroup : ComponentGroupOf<BuggageComponent, MoveComponent> {};
struct BuggageHolderGroup : ComponentGroupOf<BuggageHolderComponent> {};

}  // namespace Velmora
