/*
 * Offers one more explosive for a price or through a reward button. Counts, affordability and the
 * purchase itself come from outside through callbacks, and the panel rereads them when it opens
 * and after a purchase.
 */
#include "views/menus/add_explosive_panel.h"

#include "base/fields.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace Velmora {

void AddExplosivePanel::OnCreated() {
    closeButton->onClick.Add(this, &AddExplosivePanel::HideUI);
    bgButton->onClick.Add(this, &AddExplosivePanel::HideUI);
    addButton->onClick.Add(this, &AddExplosivePanel::ClickButton);
    rewardButton->onClick.Add(this, &AddExplosivePanel::ClickRewardButton);
}

void AddExplosivePanel::SetupUI(int explosiveCost) { costText->text = std::to_string(explosiveCost); }

void AddExplosivePanel::ShowUI() {
    // When the switch reports no change, sound and refresh are skipped; hiding likewise raises its
    // signal only on a real change.
    if (!panelSwitch.Show()) return;
    OnPlaySE();
    UpdateCountTexts();
    UpdateAddButtonAnimation();
}

void AddExplosivePanel::HideUI() {
    if (!panelSwitch.Hide()) return;
    OnHidden();
    OnPlaySE();
}

void AddExplosivePanel::UpdateCountTexts() {
    const int count = GetExplosiveCount();
    countBeforeText->text = std::to_string(count);
    // Saturates, so a count at the top of the range does not overflow.
    countAfterText->text = std::to_string(SaturatingAdd(count, 1));
}

void AddExplosivePanel::UpdateAddButtonAnimation() {
    addButton->Self().Get<Animator>()->SetBool("boo_enabled", GetCanBuyExplosive());
}

void AddExplosivePanel::PlayClick(Ref<Button> button) {
    Self().Get<Animator>()->Play("hot", Animator::anyLayer, 0);
    button->Self().Get<Animator>()->Play("click", Animator::anyLayer, 0);
}

void AddExplosivePanel::ClickButton() {
    // The animator flag only changes the look, so the click checks again.
    if (!GetCanBuyExplosive()) return;
    PlayClick(addButton);
    OnClickAddButton();
    OnPlaySE();
    // Must follow the purchase signal, or the texts and button would show the state before it.
    UpdateCountTexts();
    UpdateAddButtonAnimation();
}

void AddExplosivePanel::ClickRewardButton() {
    PlayClick(rewardButton);
    // The counts refresh when the receiver calls back, which may be later; WhileAlive ties that
    // callback to the panel's lifetime.
    OnClickRewardButton(WhileAlive(this, [this] { UpdateCountTexts(); }));
    OnPlaySE();
}

void AddExplosivePanel::Describe(Fields& fields) {
    panelSwitch.Describe(fields);
    fields("addButton", addButton)("rewardButton", rewardButton)("closeButton", closeButton)("bgButton", bgButton);
    fields("countBeforeText", countBeforeText)("countAfterText", countAfterText)("costText", costText);
}

}  // namespace Velmora
