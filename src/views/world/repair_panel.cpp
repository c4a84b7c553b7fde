/*
 * Writes the repair data into the texts and the token button, and rebinds both buttons when the
 * panel is shown. `UpdateUI` leaves the callbacks alone, so it can be called repeatedly while the
 * timer runs.
 */
#include "views/world/repair_panel.h"

#include "base/fields.h"
#include "base/utility/math_utility.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace Velmora {

void RepairPanel::Describe(Fields& fields) {
    fields("rewardButton", rewardButton)("tokenButton", tokenButton);
    fields("tokenPriceText", tokenPriceText)("timerText", timerText);
}

void RepairPanel::UpdateUI(const RepairUIData& data) {
    timerText->text = MathUtility::SecondsToTimeString(data.remainingTime);
    tokenPriceText->text = std::to_string(data.tokenPrice);
    tokenButton->interactable = data.canAfford;
    tokenButton->Self().Get<Animator>()->SetBool("boo_enabled", data.canAfford);
}

void RepairPanel::ShowUIWithCallbacks(const RepairUIData& data, std::function<void()> onClickRewardButton,
                                      std::function<void()> onClickTokenButton) {
    UpdateUI(data);
    // Both lists are emptied even when the new callbacks are empty, so a repaired prompt does not
    // keep the actions of the repair before it.
    rewardButton->onClick.Clear();
    tokenButton->onClick.Clear();
    if (onClickRewardButton) rewardButton->onClick.Add(std::move(onClickRewardButton));
    if (onClickTokenButton) tokenButton->onClick.Add(std::move(onClickTokenButton));
}

}  // namespace Velmora
