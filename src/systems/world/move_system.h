// Moves whatever has a `MoveComponent` along its direction, gathering speed, and plays the player's footsteps and the
// sound of a ridden vehicle.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class MoveSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
    /// Gives every mover this vehicle factor.
    void ChangeSpecialSpeed(float value);

private:
    void OnSpawnedEntity(Ref<Entity> entity);
    void Move(MoveComponent& mover, float deltaTime);
    void Stand(MoveComponent& mover);
    void PlayWalkSE(Ref<Entity> entity);
    void ApplyCollectionBuffs();
    void ResetCollectionUpgradeValue();
    void RideVehicle(Ref<RiderComponent> rider, Ref<FieldItem_Vehicle> vehicle);
    void GetOffVehicle(Ref<RiderComponent> rider);
    void StopVehicleSound();

    int footStepsCount = 0;
    Ref<AudioSource> vehicleAudioSource;
};

}  // namespace Velmora
