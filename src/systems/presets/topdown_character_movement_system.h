// Ready-made movement without a body: a character steps by its input unless a fan of lines meets an obstacle.
// The game scene does not run it.
#pragma once

#include "engine/physics/physics.h"
#include "systems/framework/game_system.h"

namespace Velmora {

struct TopDownCharacterMovementComponent : IComponent {
    /// Turns toward the movement.
    Ref<Transform> graphicRoot;
    float speed = 0;
    /// Radians a second.
    float rotationSpeed = 6.28f;
    /// Its length scales the speed.
    Vec3 movementInput{0};
    bool moveThroughWall = false;
    float distanceFromAvoidanceLayer = 1;
    LayerMask avoidLayerMask = 0;
    /// How far beyond the step each line reaches, in lengths of the input.
    float castExtraRange = 1;
    int castRayNumbers = 1;
    /// Degrees between neighbouring lines.
    float castAngle = 10;

    // Run-time state.
    std::vector<Quat> castRotations;

    void Describe(Fields& fields) override;
};

struct TopDownCharacterGroup : ComponentGroup {
    Ref<TopDownCharacterMovementComponent> characterMovement;
    Ref<Transform> transform;

    int GetTargetId() const override;
    void Init(Ref<Entity> joining) override;
};

class TopdownCharacterMovementSystem final : public AGameSystem, public IUpdateSystem {
public:
    void OnUpdate(float deltaTime) override;

private:
    void Iterate(TopDownCharacterGroup& group, float deltaTime);
};

}  // namespace Velmora
