// Sets luggage storages up, shows the model of their level and ticks the put effects that need it.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class StorageSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

private:
    void SetupStorage(Ref<StorageComponent> storage);
    void RenewStorageRenderer(Ref<StorageComponent> storage);
};

}  // namespace Velmora
