// The base of systems whose pop-up must be answered. Menus, rides and camera flights can end while it is up, and each
// of them gives play back, so it takes play away again.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class APopUpSystem : public AGameSystem, public IUpdateSystem {
public:
    void OnUpdate(float) override {
        if (isPopUpOpen && gameStat->playable) gameEvent->onChangePlayable(false);
    }

protected:
    bool isPopUpOpen = false;
};

}  // namespace Velmora
