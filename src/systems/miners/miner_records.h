// Short ways to the records of a miner, for the systems that move miners about.
#pragma once

#include "ecs/entity.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "model/components/human_component.h"
#include "model/components/pic_man_component.h"
#include "model/components/porter_component.h"
#include "model/game_constants.h"

namespace Velmora {

inline SceneObject& ObjectOf(const IComponent& record) { return *record.owner->sceneObject; }
inline MoveComponent& MoveOf(const IComponent& record) { return *record.owner->GetComponent<MoveComponent>(); }
inline HumanComponent& HumanOf(const IComponent& record) { return *record.owner->GetComponent<HumanComponent>(); }

/// A null target leaves the miner following nobody.
inline void SetFollowTarget(PicManComponent& miner, Ref<Entity> target) {
    miner.followTarget = target;
    miner.followTargetName = target ? target->sceneObject->name : "";
}

/// Hands a figure back to the movement system, standing still.
inline void ReleaseMover(MoveComponent& move) {
    move.enable = true;
    move.currentMoveSpeed = move.currentAnimMoveSpeed = 0;
    move.rigidbody->isKinematic = false;
    move.rigidbody->velocity = move.rigidbody->angularVelocity = Vec3{0};
}

/// Takes a figure away from the movement system, for a scripted walk.
inline void HoldMover(MoveComponent& move) {
    move.enable = false;
    move.direction = Vec3{0};
}

}  // namespace Velmora
