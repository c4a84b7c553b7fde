// A miner who follows a porter in a line.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "model/components/buggage_component.h"
#include "model/components/move_component.h"

namespace Velmora {

class Collider;
class ColliderTriggerListener;
class Entity;
class EntityComponent;
class NavAgent;
struct PorterComponent;

struct PicManComponent : IComponent {
    enum class State { Spawn, Idle, SingleBring, MultiBring, Despawn, Effect, Collect };

    Ref<Collider> collider;
    Ref<ColliderTriggerListener> listener;
    Ref<NavAgent> navMeshAgent;

    // Run-time state.
    State state = State::Spawn;
    Ref<PorterComponent> headPorter;
    Ref<Entity> followTarget;  ///< directly ahead in the line
    std::string followTargetName;
    std::vector<Ref<EntityComponent>> nearByHumans;
    float baseSpeed = 0;  ///< used as the agent's acceleration

    void Describe(Fields& fields) override {
        fields("collider", collider)("listener", listener)("navMeshAgent", navMeshAgent);
    }
};

struct PicManGroup : ComponentGroupOf<PicManComponent, MoveComponent, BuggageHolderComponent> {};

}  // namespace Velmora
