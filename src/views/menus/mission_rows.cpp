/*
 * Fills a mission row from the given data and carries it through a claim. Both SetupUI methods
 * write the reward and end in SetProgress, which sets the bar, the animator flags and the button.
 * A press goes to ClickGetButton, which gives the row its claimed look and then calls the caller's
 * action, so the row does not wait for new data.
 */
#include "views/menus/mission_rows.h"

#include <fmt/core.h>

#include "base/utility/view_base_calculator.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Velmora {

void AMissionRow::SetProgress(int currentCount, int maxCount, bool isRewardClaimed, std::function<void()> onGet) {
    countText->text = fmt::format("{}/{}", currentCount, maxCount);
    // The bar stops at full while the text keeps the raw numbers: 12 of 10 reads "12/10" with a
    // fill of 1, and 3 of 10 fills 0.3. Without the casts, whole-number division would give 0
    // until the goal is met.
    fillImage->fillAmount = Clamp01(static_cast<float>(currentCount) / static_cast<float>(maxCount));

    // A claimed row counts as completed even if its count is below the goal.
    const bool isCompleted = isRewardClaimed || currentCount >= maxCount;
    const auto animator = Self().Get<Animator>();
    animator->SetBool("boo_completed", isCompleted);
    animator->SetBool("boo_rewardClaimed", isRewardClaimed);

    const bool canClaim = isCompleted && !isRewardClaimed;
    SetGetButton(canClaim, isRewardClaimed ? CLAIMED : GET);
    // SetGetButton has just cleared the listeners, so the press must be bound after it.
    if (canClaim) getButton->onClick.Add(this, [this, onGet] { ClickGetButton(onGet); });
}

void AMissionRow::SetGetButton(bool isEnabled, const char* label) {
    getButton->interactable = isEnabled;
    getButton->onClick.Clear();
    getButton->Self().GetInChildren<Text>()->SetText(label);
    const auto animator = getButton->Self().Get<Animator>();
    animator->SetBool("boo_enabled", isEnabled);
    animator->SetBool("boo_beating", isEnabled);
}

void AMissionRow::ClickGetButton(const std::function<void()>& onGet) {
    const auto animator = Self().Get<Animator>();
    animator->SetBool("boo_rewardClaimed", true);
    animator->Play("complete_beat_to_faded");
    getButton->Self().Get<Animator>()->Play("click");
    // The button is disabled and unbound before the action runs, so a second press finds nothing
    // to claim.
    SetGetButton(false, CLAIMED);
    if (onGet) onGet();
}

void AMissionRow::Describe(Fields& fields) {
    fields("countText", countText)("fillImage", fillImage)("rewardIconImage", rewardIconImage);
    fields("rewardCountText", rewardCountText)("getButton", getButton);
}

void MissionItemPanel::SetupUI(const MissionUIData& data, std::function<void()> onGetButtonClicked) {
    iconImage->sprite = data.icon;
    titleText->text = data.title;
    rewardIconImage->sprite = data.rewardIcon;
    rewardCountText->text = ViewBaseCalculator::TranslateShortAmountFloor(data.rewardCount);
    SetProgress(data.currentCount, data.maxCount, data.isRewardClaimed, std::move(onGetButtonClicked));
}

void MissionItemPanel::Describe(Fields& fields) {
    AMissionRow::Describe(fields);
    fields("iconImage", iconImage)("titleText", titleText);
}

void MissionCompletionistPanel::SetupUI(const CompletionistUIData& data, int currentCount,
                                        std::function<void()> onGetButtonClicked) {
    rewardIconImage->sprite = data.rewardIcon;
    // A single reward shows its icon alone; the number appears from 2 upward.
    rewardCountText->Self().SetActive(data.rewardCount >= 2);
    rewardCountText->text = std::to_string(data.rewardCount);
    SetProgress(currentCount, data.maxCount, data.isRewardClaimed, std::move(onGetButtonClicked));
}

}  // namespace Velmora
