// Ties the settings panel to the stored volumes and the vibration switch, and blocks play while it is open.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

struct SettingUIComponent;

class SettingUISystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void Setup();
    void PlayConfirmation() const;

    Ref<SettingUIComponent> component;
};

}  // namespace Velmora
