/*
 * Fills the seconds left and the reward into the countdown's text templates and sets the reward's
 * icon.
 */
#include "services/ads/interstitial_pre_play_canvas.h"

#include <cmath>

#include "base/fields.h"
#include "base/utility/string_utility.h"
#include "base/utility/view_base_calculator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Velmora {

void InterstitialPrePlayCanvas::UpdateUI(float instPlayRemainTime, Ref<Sprite> rewardIcon, int rewardAmount) {
    // Rounds to the nearest second: 6.6 reads 7, and the slightly negative remainder in a period's
    // last frame, such as -0.02, reads 0.
    const std::string seconds = std::to_string(std::lround(instPlayRemainTime));
    // The template itself is not changed, so its placeholder is there for the next update.
    countdownText->SetText(StringUtility::ReplaceFirst(countdownTextTemplate, COUNTDOWN_TEXT, seconds));
    rewardIconImage->sprite = rewardIcon;
    const std::string amount = ViewBaseCalculator::TranslateShortAmount(rewardAmount);
    rewardText->SetText(StringUtility::ReplaceFirst(rewardTemplate, REWARD_TEXT, amount));
}

void InterstitialPrePlayCanvas::Describe(Fields& fields) {
    fields("countdownText", countdownText)("rewardText", rewardText)("rewardIconImage", rewardIconImage);
    fields("countdownTextTemplate", countdownTextTemplate)("rewardTemplate", rewardTemplate);
}

}  // namespace Velmora
