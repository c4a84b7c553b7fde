// Ends each entity that has a `LifeTimeComponent` a fixed time after it was spawned.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class LifeTimeSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace Velmora
