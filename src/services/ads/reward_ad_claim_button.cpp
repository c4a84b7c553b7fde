/*
 * Switches a button and its optional decorations between two looks: pressable with the ad icon, or
 * greyed out with the loading icon.
 */
#include "services/ads/reward_ad_claim_button.h"

#include "base/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace Velmora {

void RewardAdClaimButton::SetInteractive(bool on) {
    // The button must be assigned, while the icons and the text may be null.
    button->interactable = on;
    if (adIcon) adIcon->SetActive(on);
    if (loadingIcon) loadingIcon->SetActive(!on);
    if (explainText) explainText->color = on ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
}

void RewardAdClaimButton::Describe(Fields& fields) {
    fields("button", button)("adIcon", adIcon)("loadingIcon", loadingIcon)("explainText", explainText);
}

}  // namespace Velmora
