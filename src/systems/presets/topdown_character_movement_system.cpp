/*
 * Moves characters by writing their transforms directly, with line casts as the only collision
 * test. Init prepares a fan of turns on the component when an entity joins the group, and Iterate
 * reuses it on each update.
 */
#include "systems/presets/topdown_character_movement_system.h"

#include "base/fields.h"

namespace Velmora {

void TopDownCharacterMovementComponent::Describe(Fields& fields) {
    fields("graphicRoot", graphicRoot)("speed", speed)("rotationSpeed", rotationSpeed)("movementInput", movementInput);
    fields("moveThroughWall", moveThroughWall)("distanceFromAvoidanceLayer", distanceFromAvoidanceLayer);
    fields("avoidLayerMask", avoidLayerMask)("castExtraRange", castExtraRange)("castRayNumbers", castRayNumbers);
    fields("castAngle", castAngle);
}

int TopDownCharacterGroup::GetTargetId() const {
    return ECSDefinition::GetComponentId<TopDownCharacterMovementComponent>();
}

void TopDownCharacterGroup::Init(Ref<Entity> joining) {
    transform = joining->transform;
    characterMovement = joining->GetComponent<TopDownCharacterMovementComponent>();
    TopDownCharacterMovementComponent& movement = *characterMovement;
    // Emptied first, so that joining again does not double the fan. Later changes to the number or
    // angle of the lines count only after another Init.
    movement.castRotations.clear();
    // Three lines at 10 degrees turn by -10, 0 and 10; two turn by -5 and 5, with none straight
    // ahead.
    const float middle = (movement.castRayNumbers - 1) / 2.0f;
    for (int cast = 0; cast < movement.castRayNumbers; ++cast)
        movement.castRotations.push_back(AngleAxis(movement.castAngle * (cast - middle), Axis::up));
}

void TopdownCharacterMovementSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<TopDownCharacterGroup>(this, &TopdownCharacterMovementSystem::Iterate, deltaTime);
}

void TopdownCharacterMovementSystem::Iterate(TopDownCharacterGroup& group, float deltaTime) {
    const TopDownCharacterMovementComponent& movement = *group.characterMovement;
    // Leaves before LookRotation would be given a direction of almost no length.
    if (Length(movement.movementInput) <= 0.001f) return;
    const float step = movement.speed * deltaTime;
    const Vec3 position = group.transform->Position();

    if (!movement.moveThroughWall) {
        // Comes before the casts, so a blocked character still turns to face its input.
        movement.graphicRoot->SetRotation(RotateTowards(movement.graphicRoot->Rotation(),
                                                        LookRotation(movement.movementInput),
                                                        movement.rotationSpeed * deltaTime * radiansToDegrees));
        const Vec3 reach = movement.movementInput * (step + movement.castExtraRange);
        for (const Quat& turn : movement.castRotations)
            if (Physics::Linecast(position, position + turn * reach, movement.avoidLayerMask)) return;
    }
    // Reached only when no line hits: one hit cancels the whole step, without sliding along the
    // obstacle.
    group.transform->SetPosition(position + movement.movementInput * step);
}

}  // namespace Velmora
