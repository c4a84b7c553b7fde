// Passes every system's pop-ups on to the scene's one floating label.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

struct PopUpUIComponent;

class PopUpUISystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    Ref<PopUpUIComponent> component;
};

}  // namespace Velmora
