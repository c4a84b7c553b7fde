// Keeps the upgrade levels of the current floor group and sells the next ones. It also runs the floor's pads: one kind
// holds the upgrade menu open while the player stands on it, the other drains coins into a storage's next level.
#pragma once

#include <memory>
#include <vector>

#include "model/components/upgrade_area_component.h"
#include "systems/framework/revealing_system.h"

namespace Velmora {

struct FloorGroupSaveData;

class UpgradeSystem final : public ARevealingSystem, public IUpdateSystem {
public:
    /// Seconds from the last step onto a pad before stepping off releases it.
    static constexpr float EXIT_TIME = 1;
    /// Seconds in which a pad drains a whole level's price.
    static constexpr float UPGRADE_CONSUMETIME = 1;

    UpgradeSystem(std::shared_ptr<FloorGroupSaveData> group, int currentFloorIndex)
        : group(std::move(group)), currentFloorIndex(currentFloorIndex) {}

    void SetupGameStat() override;
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void TryUpgrade(Ref<UpgradeType> kind);
    void ForceUpgrade(Ref<UpgradeType> kind);
    void RaiseLevel(UpgradeStatus& status);

    // The pads, in upgrade_system_pads.cpp.
    void SetupPad(Ref<Entity> entity);
    void ShowPrice(UpgradeAreaComponent& pad);
    void StepOn(Ref<Entity> padEntity, Ref<Collider> other);
    void StepOff(Ref<Entity> padEntity, Ref<Collider> other);
    void StepPad(UpgradeAreaComponent& pad, float deltaTime);
    void PayForMachine(UpgradeAreaComponent& pad, float deltaTime);
    void CheckExit(float deltaTime);
    void LookAtUpgradeArea(bool isUseTutorialArrow);

    std::shared_ptr<FloorGroupSaveData> group;
    int currentFloorIndex;
    float exitTimer = 0;
    /// Stepped off, and not released yet.
    std::vector<Ref<UpgradeAreaComponent>> leftPads;
    bool isClearQuest = false;
};

}  // namespace Velmora
