#include "services/local/local_ad_card.h"

#include <fmt/core.h>

#include "base/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Velmora {

void LocalAdCard::Open(const std::string& title, const std::string& message) {
    titleText->SetText(title);
    messageText->SetText(message);
    rewardBar->SetActive(false);
    ShowCloseButton(false);
    Self().SetActive(true);
}

void LocalAdCard::ShowRewardProgress(float secondsWatched, float secondsNeeded) {
    const bool isEarned = secondsWatched >= secondsNeeded;
    rewardBar->SetActive(true);
    rewardFill->fillAmount = isEarned ? 1 : secondsWatched / secondsNeeded;
    rewardText->SetText(isEarned ? "Reward earned!"
                                 : fmt::format("Reward in {}s", CeilToInt(secondsNeeded - secondsWatched)));
    ShowCloseButton(!isEarned);
}

void LocalAdCard::ShowCloseButton(bool isForfeiting) {
    closeImage->color = isForfeiting ? skipColor : continueColor;
    closeText->SetText(isForfeiting ? "Skip reward" : "Continue");
}

void LocalAdCard::Describe(Fields& fields) {
    fields("titleText", titleText)("messageText", messageText);
    fields("rewardBar", rewardBar)("rewardFill", rewardFill)("rewardText", rewardText);
    fields("closeButton", closeButton)("closeImage", closeImage)("closeText", closeText);
    fields("skipColor", skipColor)("continueColor", continueColor);
}

}  // namespace Velmora
