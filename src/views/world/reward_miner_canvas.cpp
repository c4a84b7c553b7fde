/*
 * Runs an offer with a token button and a reward button. `panelSwitch` decides whether a show or
 * hide takes effect, and touch, callbacks and texts change only when it agrees. The buttons are
 * bound once, on creation, while the callbacks are replaced at each accepted show.
 */
#include "views/world/reward_miner_canvas.h"

#include "base/fields.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"

namespace Velmora {

void RewardMinerCanvas::OnCreated() {
    tokenButton->onClick.Add(this, &RewardMinerCanvas::ClickTokenButton);
    rewardButton->onClick.Add(this, &RewardMinerCanvas::ClickRewardButton);
}

void RewardMinerCanvas::ShowUI(RewardMinerUIData data, std::function<void()> onTokenButtonClicked,
                               std::function<void()> onRewardButtonClicked) {
    // A refused show leaves the earlier callbacks and price in place; `UpdateUI` is the way to
    // change the price without a new show.
    if (!panelSwitch.Show()) return;
    SetTouchable(true);
    OnTokenButtonClicked.Set(this, std::move(onTokenButtonClicked));
    OnRewardButtonClicked.Set(this, std::move(onRewardButtonClicked));
    UpdateUI(data);
}

void RewardMinerCanvas::UpdateUI(RewardMinerUIData data) {
    tokenPriceText->SetText(std::to_string(data.tokenPrice));
    tokenButton->interactable = data.canAfford;
    tokenButton->Self().Get<Animator>()->SetBool("boo_enabled", data.canAfford);
}

void RewardMinerCanvas::HideUI() {
    if (panelSwitch.Hide()) SetTouchable(false);
}

void RewardMinerCanvas::PlayAddedAnimation() {
    if (IsShowing()) panelSwitch.animator->Play("added");
}

void RewardMinerCanvas::PlayAddedAnimationThenHide() {
    if (!IsShowing()) return;
    PlayAddedAnimation();
    // The hide waits for the animation in a routine, so this returns at once and `IsShowing` is
    // not changed here.
    StartRoutine(HideAfterAddedIE());
}

Routine RewardMinerCanvas::HideAfterAddedIE() {
    co_await WaitSeconds(ADDED_ANIMATION_DURATION);
    HideUI();
}

void RewardMinerCanvas::SetTouchable(bool isTouchable) {
    const Ref<CanvasGroup> group = Self().Get<CanvasGroup>();
    // Both flags go together: without `blocksRaycasts` cleared, a hidden canvas could still catch
    // touches meant for what lies behind it.
    group->interactable = group->blocksRaycasts = isTouchable;
}

void RewardMinerCanvas::Describe(Fields& fields) {
    fields("tokenPriceText", tokenPriceText)("tokenButton", tokenButton)("rewardButton", rewardButton);
}

}  // namespace Velmora
