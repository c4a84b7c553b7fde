// The mover of every walking character.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"

namespace Velmora {

class AnimationEventListener;
class Rigidbody;

struct MoveComponent : IComponent {
    bool enable = true;
    float baseSpeed = 1;
    float initialMoveSpeed = 1;
    Ref<Rigidbody> rigidbody;
    Ref<AnimationEventListener> animationEventListener;

    // Run-time state.
    float upgradeMoveSpeed = 0;
    // Stays at 1 when nothing is ridden, since it multiplies the whole sum and 0 would cancel the
    // speed.
    float specialMoveSpeed = 1;  ///< the factor of a ridden vehicle
    // With an initial speed of 1, an upgrade of 0.5 and a factor of 2 this is 3. It is a stored
    // result, so it must be worked out again whenever one of the three changes.
    float moveSpeed = 1;         ///< (initial + upgrade) * special
    float currentMoveSpeed = 0;
    float currentAnimMoveSpeed = 0;
    bool isRiding = false;
    Vec3 targetPosition{0};
    bool fixLocation = false;
    Vec3 direction{0};

    void Describe(Fields& fields) override {
        fields("enable", enable)("baseSpeed", baseSpeed)("initialMoveSpeed", initialMoveSpeed)("rigidbody", rigidbody);
        fields("animationEventListener", animationEventListener);
    }
};

struct MoveGroup : ComponentGroupOf<MoveComponent> {};

}  // namespace Velmora
