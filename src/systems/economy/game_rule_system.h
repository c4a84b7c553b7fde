// Binds the camera to the player when play begins, and keeps requests for a store review rare.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class GameRuleSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    /// Seconds of play before the scene's first prompt, and between prompts.
    static constexpr float gameStartElapsedTime = 180, reviewInterval = 900;

    void BindCamera();
    void RequestReview();

    int displayReviewCount = 0;
    float reviewTimer = 0;
};

}  // namespace Velmora
