// Passes the hub's timer commands on to the effect timers, and ticks them.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

struct TimerUICompnent;

class TimerUISystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    Ref<TimerUICompnent> component;
};

}  // namespace Velmora
