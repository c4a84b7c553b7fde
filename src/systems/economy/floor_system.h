// Keeps the floor's clear flag, gives the floor its look, and has every system write its part of the floor's record
// when the floor is cleared or left.
#pragma once

#include <memory>

#include "systems/framework/game_system.h"

namespace Velmora {

class FloorSystem final : public AGameSystem {
public:
    FloorSystem(Ref<FloorDefinition> floorDefinition, std::shared_ptr<FloorSaveData> saveData);

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;

private:
    void StartNextFloor();
    void AddAmbientEffect();

    Ref<FloorDefinition> floorDefinition;
    std::shared_ptr<FloorSaveData> saveData;
};

}  // namespace Velmora
