// Puts new luggage on storages, at the pace of their level. The game scene does not run it.
#pragma once

#include "model/components/storage_component.h"
#include "systems/framework/game_system.h"

namespace Velmora {

class BuggageSpawnerSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

private:
    void RenewSpawnComponent(Ref<StorageComponent> storage);
    void Iterate(BuggageSpawnerGroup& group, float deltaTime);
    void SpawnBuggage(Ref<BuggageType> type, Ref<StorageComponent> storage);
};

}  // namespace Velmora
