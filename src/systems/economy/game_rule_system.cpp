/*
 * Hands the main camera to the player at game start, and lets a review request through only when
 * enough time has built up.
 */
#include "systems/economy/game_rule_system.h"

#include "engine/render/camera.h"
#include "model/components/player_input_component.h"
#include "services/device/review_manager.h"

namespace Velmora {

void GameRuleSystem::SetupEvents() {
    gameEvent->onGameStart.Add(this, &GameRuleSystem::BindCamera);
    gameEvent->onRequestReview.Add(this, &GameRuleSystem::RequestReview);
}

void GameRuleSystem::OnUpdate(float deltaTime) { reviewTimer = std::min(reviewTimer + deltaTime, reviewInterval); }

void GameRuleSystem::BindCamera() {
    entityManager->Foreach<PlayerGroup>(
        [this](PlayerGroup& player) { gameEvent->onSetCamera(player.data2, Camera::Main()); });
}

void GameRuleSystem::RequestReview() {
    // A request that comes too early is dropped, not kept. During play, one at 100 s is dropped,
    // one at 200 s passes, and the next can pass at 1100 s.
    if (!gameStat->playable || reviewTimer < (displayReviewCount == 0 ? gameStartElapsedTime : reviewInterval)) return;
    ReviewManager::Instance()->RequestReview();
    ++displayReviewCount;
    reviewTimer = 0;
}

}  // namespace Velmora
