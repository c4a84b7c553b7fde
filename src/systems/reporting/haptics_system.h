// Passes requests for vibration on to the device while the player's setting allows it, and keeps that setting.
#pragma once

#include <memory>

#include "model/haptics_type.h"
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
    void Vibration(HapticsType type);
    void ChangeIsValidVibration(bool isValid);
    bool GetIsValidVibration() const;

    std::shared_ptr<SettingsSaveData> saveData;
    Ref<HapticsUtility> hapticsUtility;
};

}  // namespace Velmora
