/*
 * Fills one card with either the next house ad or plain words. Both ways go through Show, which
 * resets colour, picture, reward bar and button before the card becomes visible.
 * ShowRewardProgress must therefore come after opening, or the bar would be hidden again.
 */
#include "services/local/local_ad_card.h"

#include <fmt/core.h>

#include "base/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "services/local/house_ad.h"

namespace Velmora {

void LocalAdCard::OpenHouseAd() {
    if (houseAds.empty()) return Show("", "", {});
    // With three ads, the fourth showing takes 3 % 3 = 0 and returns to the first.
    const Ref<HouseAd> houseAd = houseAds[adsShown++ % houseAds.size()];
    Show(houseAd->headline, houseAd->line, houseAd);
}

void LocalAdCard::Open(const std::string& title, const std::string& message) { Show(title, message, {}); }

void LocalAdCard::Show(const std::string& title, const std::string& message, Ref<HouseAd> houseAd) {
    titleText->SetText(title);
    messageText->SetText(message);
    // Has to be read before the next line overwrites it; later showings keep this value, so an
    // ad's accent can't become the default.
    if (!headerColor) headerColor = headerImage->color;
    headerImage->color = houseAd ? houseAd->accent : *headerColor;
    picture->SetActive(static_cast<bool>(houseAd));
    // A null houseAd matches no entry, so every picture is turned off.
    for (const Ref<HouseAd>& each : houseAds) each->Self().SetActive(each == houseAd);
    rewardBar->SetActive(false);
    ShowCloseButton(false);
    Self().SetActive(true);
}

void LocalAdCard::ShowRewardProgress(float secondsWatched, float secondsNeeded) {
    const bool isEarned = secondsWatched >= secondsNeeded;
    rewardBar->SetActive(true);
    // If no time is needed, the reward counts as earned and the division is skipped.
    rewardFill->fillAmount = isEarned ? 1 : secondsWatched / secondsNeeded;
    // Rounding up avoids showing 0 too early: 2.4 of 3 seconds leaves 0.6, shown as 1s.
    rewardText->SetText(isEarned ? "Reward earned!"
                                 : fmt::format("Reward in {}s", CeilToInt(secondsNeeded - secondsWatched)));
    ShowCloseButton(!isEarned);
}

void LocalAdCard::ShowCloseButton(bool isForfeiting) {
    closeImage->color = isForfeiting ? skipColor : continueColor;
    closeText->SetText(isForfeiting ? "Skip reward" : "Continue");
}

void LocalAdCard::Describe(Fields& fields) {
    fields("titleText", titleText)("messageText", messageText)("headerImage", headerImage);
    fields("picture", picture)("houseAds", houseAds);
    fields("rewardBar", rewardBar)("rewardFill", rewardFill)("rewardText", rewardText);
    fields("closeButton", closeButton)("closeImage", closeImage)("closeText", closeText);
    fields("skipColor", skipColor)("continueColor", continueColor);
}

}  // namespace Velmora
