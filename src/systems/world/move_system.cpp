/*
 * Turns each mover's direction into rigidbody velocity once per update. The speed is the product
 * of a factor that grows while moving and a top speed that is recomputed whenever one of its parts
 * changes through an event. Riding changes the multiplier in that top speed. The vehicle sound and
 * the footstep counter belong to the system, not to a mover, so they are shared.
 */
#include "systems/world/move_system.h"

#include "engine/physics/rigidbody.h"
#include "model/components/player_input_component.h"
#include "model/components/rider_component.h"
#include "model/field_items/timed_items.h"
#include "model/resources_data.h"
#include "views/world/animation_event_listener.h"

namespace Velmora {
namespace {

// The upgrade is added before the multiplier, so a vehicle scales it too: (4 + 1) * 1.5 gives 7.5.
// Call this after changing any of the three parts, since movement reads only the result.
void RefreshSpeed(MoveComponent& mover) {
    mover.moveSpeed = (mover.initialMoveSpeed + mover.upgradeMoveSpeed) * mover.specialMoveSpeed;
}

bool IsPlayer(Ref<Entity> entity) { return static_cast<bool>(entity->GetComponent<PlayerInputCompoennt>()); }

}  // namespace

void MoveSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &MoveSystem::OnSpawnedEntity);
    gameEvent->onApplyCollectionBuffs.Add(this, &MoveSystem::ApplyCollectionBuffs);
    gameEvent->onResetCollectionUpgradeValue.Add(this, &MoveSystem::ResetCollectionUpgradeValue);
    // Both ride events carry more arguments than are needed here, so one generic handler picks out
    // the rider and the vehicle.
    const auto ride = [this](auto rider, auto /*item*/, auto vehicle, auto...) { RideVehicle(rider, vehicle); };
    gameEvent->onRideVehicle.Add(this, ride);
    gameEvent->onLoadRideVehicle.Add(this, ride);
    gameEvent->getOffVehicle.Add(this, &MoveSystem::GetOffVehicle);
}

void MoveSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto mover = entity->GetComponent<MoveComponent>();
    if (!mover) return;
    RefreshSpeed(*mover);
    if (const Ref<AnimationEventListener> listener = mover->animationEventListener) {
        listener->owner = entity;
        // A pooled character is announced again each time it is reused.
        listener->onAnimationEventActivate2.RemoveAll(this);
        listener->onAnimationEventActivate2.Add(this, &MoveSystem::PlayWalkSE);
    }
}

void MoveSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<MoveGroup>([&](MoveGroup& group) {
        MoveComponent& mover = *group.data1;
        if (!mover.enable) return;
        // Uses the factor left by the previous update, so the animation follows the movement one
        // frame behind.
        mover.currentAnimMoveSpeed = mover.currentMoveSpeed * Tuning().animationSpeedRatio;
        gameEvent->onCurrentMoveSpeedChanged(&mover, mover.currentMoveSpeed);
        if (mover.direction == Vec3{0})
            Stand(mover);
        else
            Move(mover, deltaTime);
    });
}

void MoveSystem::Stand(MoveComponent& mover) {
    // Dropping the factor to zero makes the next move gather speed from the beginning again.
    mover.currentMoveSpeed = 0;
    if (!mover.rigidbody->isKinematic) mover.rigidbody->velocity = Vec3{0};
    if (IsPlayer(mover.owner)) StopVehicleSound();
}

void MoveSystem::Move(MoveComponent& mover, float deltaTime) {
    float& factor = mover.currentMoveSpeed;
    // The limit is tested before the step is added: with a step of 0.1, 0.95 becomes 1.05, and the
    // next frame sets it to 1.
    factor = factor >= 1 ? 1 : factor + Tuning().moveSpeedAccelerationPower * deltaTime;
    mover.rigidbody->velocity = factor * mover.moveSpeed * mover.direction;
    // The kept handle stops a new loop from starting every frame. After a halt it is empty, so the
    // sound resumes while the mover still rides.
    if (mover.isRiding && !vehicleAudioSource)
        vehicleAudioSource = gameEvent->onPlaySE(Tuning().ridingSoundClip, nullptr, 0, true, true, true);
    // The direction is never zero here, because the update sends that case to Stand.
    if (!mover.fixLocation) mover.owner->transform->SetRotation(LookRotation(mover.direction));
}

void MoveSystem::PlayWalkSE(Ref<Entity> entity) {
    if (!IsPlayer(entity)) return;
    const auto clip = footStepsCount == 0 ? Tuning().footstepsFirstSoundClip : Tuning().footstepsSecondSoundClip;
    gameEvent->onPlaySE(clip, entity->sceneObject, 0, false, false, true);
    // Flips between 0 and 1, so the two clips alternate.
    footStepsCount ^= 1;
}

void MoveSystem::ApplyCollectionBuffs() {
    entityManager->Foreach<MoveGroup>([](MoveGroup& group) { RefreshSpeed(*group.data1); });
}

// Clears only the upgrade part; the effective speed stays as it was until the next refresh.
void MoveSystem::ResetCollectionUpgradeValue() {
    entityManager->Foreach<MoveGroup>([](MoveGroup& group) { group.data1->upgradeMoveSpeed = 0; });
}

void MoveSystem::ChangeSpecialSpeed(float value) {
    entityManager->Foreach<MoveGroup>([value](MoveGroup& group) { group.data1->specialMoveSpeed = value; });
    ApplyCollectionBuffs();
}

void MoveSystem::RideVehicle(Ref<RiderComponent> rider, Ref<FieldItem_Vehicle> vehicle) {
    const auto mover = rider->owner->GetComponent<MoveComponent>();
    if (!mover) return;
    mover->specialMoveSpeed = vehicle->GetBuffSpeed(mover->baseSpeed);
    ApplyCollectionBuffs();
    mover->isRiding = true;
}

void MoveSystem::GetOffVehicle(Ref<RiderComponent> rider) {
    const auto mover = rider->owner->GetComponent<MoveComponent>();
    if (!mover) return;
    // One is the neutral multiplier, which brings back the speed on foot with its upgrades.
    mover->specialMoveSpeed = 1;
    StopVehicleSound();
    ApplyCollectionBuffs();
    mover->isRiding = false;
}

void MoveSystem::StopVehicleSound() {
    // The handle is emptied before the event is raised, and repeated calls while the player stands
    // do nothing.
    if (vehicleAudioSource) gameEvent->onStopLoopSE(std::exchange(vehicleAudioSource, nullptr), true);
}

}  // namespace Velmora
