// Runs the timed sequences of all systems: each is stepped once a frame, the newest first, until it ends. What a
// sequence waits for is ignored, so it counts time with the building blocks here and not with `WaitSeconds`.
#pragma once

#include <functional>
#include <vector>

#include "systems/framework/game_system.h"

namespace Velmora {

class TweenSystem final : public AGameSystem, public IUpdateSystem {
public:
    /// The scaled time of the frame whose walk is running.
    static inline float timeInFrame = 0;

    TweenSystem() { timeInFrame = 0; }

    static Routine WaitTime(float waitTime);
    /// Calls the function once a step: first with 0, then with the time counted before the step, last with exactly 1.
    static Routine Tween(float tweenTime, std::function<void(float progress)> tweenFunction);
    static Routine Delay(float waitTime, std::function<void()> delayedFunction);

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void TweenAdd(AGameSystem* owner, Routine sequence);
    void TweenDelay(float delay, std::function<void()> onFinished);

    std::vector<Routine> enumerators;
};

}  // namespace Velmora
