// The drill and its tank. Every charge of coal makes the drill run and the depth count up. The charge that meets the
// floor's quota clears the floor: its run is watched by the camera, and opens the way down.
#pragma once

#include <memory>

#include "model/components/fuel_tank_component.h"
#include "systems/framework/revealing_system.h"

namespace Velmora {

struct FloorGroupSaveData;

class FuelTankSystem final : public ARevealingSystem {
public:
    FuelTankSystem(std::shared_ptr<FloorSaveData> floorSaveData, std::shared_ptr<FloorGroupSaveData> floorGroupSaveData)
        : floorSaveData(std::move(floorSaveData)), floorGroupSaveData(std::move(floorGroupSaveData)) {}

    void SetupEvents() override;

private:
    using Tank = Ref<FuelTankComponent>;

    void OnSpawnedEntity(Ref<Entity> entity);
    void HideForTutorial(FuelTankComponent& tank);
    void ChargeCoal(Tank tank, int coalAmount);
    void StartRun(Tank tank);
    Routine DrillRunIE(Tank tank);
    Routine LastRunIE(Tank tank);
    /// Puts an amount of fuel on the read-out, the gauge and, when asked, the drill bar.
    void ShowFuel(const FuelTankComponent& tank, int shown, bool isOnBar);
    void UpdateNextFloorSign(const FuelTankComponent& tank);
    void LookAtDrill(bool isUseArrow);

    std::shared_ptr<FloorSaveData> floorSaveData;
    std::shared_ptr<FloorGroupSaveData> floorGroupSaveData;
    bool isClearQuest = true;
    /// Two charges close together can both find the tank full, and a floor is cleared once.
    bool hasLastRunStarted = false;
};

}  // namespace Velmora
