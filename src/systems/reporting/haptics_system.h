// Passes requests for vibration on to the device while the player's setting allows it, and keeps that setting.
#pragma once

#include <memory>

#include "systems/framework/game_system.h"

namespace Velmora {

class HapticsUtility;
struct SettingsSaveData;

class HapticsSystem final : public AGameSystem {
public:
    HapticsSystem(std::shared_ptr<SettingsSaveData> saveData, Ref<HapticsUtility> hapticsUtility)
        : saveData(std::move(saveData)), hapticsUtility(hapticsUtility) {}

    void SetupEvents() override;

private:
    std::shared_ptr<SettingsSaveData> saveData;
    Ref<HapticsUtility> hapticsUtility;
};

}  // namespace Velmora
