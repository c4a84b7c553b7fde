// Broken bridges: a label from afar, a start button from nearby, and then the shared repair. What a bridge means for
// the player's way comes with its models.
#pragma once

#include "systems/framework/repair_system.h"

namespace Velmora {

class BridgeSystem final : public ARepairSystem, public IUpdateSystem {
public:
    using ARepairSystem::ARepairSystem;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Ref<Entity> entity);

    Kind GetKind() const override;
    RepairCanvas& Prompt(ARepairable& site) const override;
    bool& Running(ARepairable& site) const override;
    bool IsAnyRunning() const override;
    RepairSiteSaveData* FindRecord(const ARepairable& site) const override;
    void AddRecord(const ARepairable& site) override;
    bool NeedsRepair(ARepairable& site) const override;
    void OfferRepair(ARepairable& site, Zone zone) override;
    void OnRepaired(ARepairable& site) override;
};

}  // namespace Velmora
