/*
 * Fills three upgrade rows and the reward button from a Data value, and turns presses into
 * signals. It works out no prices or levels itself: a press plays its effects and raises its
 * signal, and new numbers appear only when UpdateUI is called again. The panel's active flag
 * decides whether updating and hiding do anything, while the canvas group separately decides
 * whether touches count. Focus on a row is done by sibling order, and a press on any upgrade row
 * ends it.
 */
#include "views/menus/upgrade_canvas.h"

#include <fmt/core.h>

#include "base/utility/view_base_calculator.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Velmora {
namespace {

using ViewBaseCalculator::TranslateShortAmount;

Animator& AnimatorOf(Ref<Button> button) { return *button->Self().Get<Animator>(); }

// The start time of 0 restarts a state that is still playing, so quick presses each get their
// animation.
void Replay(Animator& animator, std::string_view state) { animator.Play(state, Animator::anyLayer, 0); }

void UpdateButtonUI(const UpgradeCanvas::UpgradeButton& row, const UpgradeCanvas::ButtonData& data) {
    using Look = UpgradeCanvas::ButtonAnimation;
    row.button->interactable = data.isInteractable;
    row.coinIcon->sprite = data.coinIcon;
    // At the maximum there is no next value or price to show, so these texts are left as they
    // were.
    if (!data.isMax) {
        row.valueBeforeText->text = TranslateShortAmount(data.valueBefore);
        row.valueAfterText->text = TranslateShortAmount(data.valueAfter);
        row.coinPriceText->text = TranslateShortAmount(data.coinPrice);
    }
    if (row.levelText) row.levelText->text = fmt::format("Lv {}", data.level);
    // Max wins over the other two looks: a row that is both at its maximum and interactable gets
    // 2, one that is neither gets 1. The animator receives the enum's number, so reordering
    // ButtonAnimation would change the looks.
    const Look look = data.isMax ? Look::Max : data.isInteractable ? Look::Idle : Look::Disabled;
    AnimatorOf(row.button).SetInteger("int_mode", static_cast<int>(look));
}

}  // namespace

void UpgradeCanvas::OnCreated() {
    // The click handlers keep references to the row and the signal after this function returns.
    // That holds because both are members of this canvas; a local row or signal must not be passed
    // in.
    const auto wire = [this](const UpgradeButton& row, const Signal<void()>& onClick) {
        row.button->onClick.Add(this, [this, &row, &onClick] { ClickButton(row, onClick); });
    };
    wire(upgradeButtonPlayerPickaxe, OnPlayerPickaxeButtonClicked);
    wire(upgradeButtonPlayerCapacity, OnPlayerCapacityButtonClicked);
    wire(upgradeButtonMinerPickaxe, OnMinerPickaxeButtonClicked);
    closeButton->onClick.Add(this, &UpgradeCanvas::ClickCloseButton);
    rewardCoinButton->onClick.Add(this, &UpgradeCanvas::ClickRewardCoinButton);
    SetupVFXUpgradeEnergy();
    RemoveFocusFromUpgradeButtons();
}

void UpgradeCanvas::SetupVFXUpgradeEnergy() {
    const Ref<Camera> camera = Camera::Main();
    // With a main camera the effect becomes its child and the offset is counted from it. Without
    // one the effect has no parent.
    vfxUpgradeEnergy = Instantiate(vfxUpgradeEnergyTemplate, camera ? camera->GetSceneObject() : nullptr);
    vfxUpgradeEnergy->Self().SetLocalPosition(vfxUpgradeEnergyOffset);
}

void UpgradeCanvas::ShowUI(const Data& data) {
    // Has to come before UpdateUI, which returns early while the panel is inactive and would leave
    // the old numbers on screen.
    panelSwitch.ForceShow();
    SetTouchable(true);
    UpdateUI(data);
}

void UpgradeCanvas::UpdateUI(const Data& data) {
    if (!panelSwitch.Panel()->IsActiveSelf()) return;
    UpdateButtonUI(upgradeButtonPlayerPickaxe, data.playerPickaxe);
    UpdateButtonUI(upgradeButtonPlayerCapacity, data.playerCapacity);
    UpdateButtonUI(upgradeButtonMinerPickaxe, data.minerPickaxe);
    rewardCoinText->text = "+" + TranslateShortAmount(data.rewardCoin.coin);
    rewardCoinIcon->sprite = data.rewardCoin.coinIcon;
    AnimatorOf(rewardCoinButton).SetBool("boo_beating", data.rewardCoin.isBeating);
}

void UpgradeCanvas::HideUI() {
    if (!panelSwitch.Panel()->IsActiveSelf()) return;
    panelSwitch.ForceHide();
    // Touch is cut here and not left to the panel's deactivation, so a press during the fade
    // cannot buy anything.
    SetTouchable(false);
    vfxUpgradeEnergy->Self().SetActive(false);
}

void UpgradeCanvas::SetTouchable(bool isTouchable) {
    upgradePanelCG->interactable = isTouchable;
    // Without this the group would still catch touches meant for what lies behind it.
    upgradePanelCG->blocksRaycasts = isTouchable;
}

void UpgradeCanvas::ClickButton(const UpgradeButton& row, const Signal<void()>& onClick) {
    Replay(AnimatorOf(row.button), "click");
    Replay(*panelSwitch.animator, "beat");
    // HideUI deactivates the effect, so it has to be made active again before it can play.
    vfxUpgradeEnergy->Self().SetActive(true);
    vfxUpgradeEnergy->Play();
    onClick();
    // Runs after the handlers, so a focus that one of them sets during the press is removed again.
    // The next row has to be focused after the click is over.
    RemoveFocusFromUpgradeButtons();
}

void UpgradeCanvas::ClickRewardCoinButton() {
    Replay(AnimatorOf(rewardCoinButton), "click");
    Replay(*panelSwitch.animator, "beat");
    OnRewardButtonClicked();
}

void UpgradeCanvas::ClickCloseButton() {
    // Raised while the panel is still active, so handlers run before anything is hidden.
    OnCloseButtonClicked();
    Replay(AnimatorOf(closeButton), "click");
    HideUI();
}

void UpgradeCanvas::FocusTo(const UpgradeButton& row) {
    // Later siblings are drawn on top, so the cover goes over all rows and then the chosen row
    // over the cover. Rows A, B, C with the focus on B end as A, C, cover, B. This needs the cover
    // and the row's button to share a parent.
    upgradeButtonCover->SetAsLastSibling();
    row.button->Self().SetAsLastSibling();
    upgradeButtonCover->SetActive(true);
}

void UpgradeCanvas::UpgradeButton::Describe(Fields& fields) {
    fields("button", button)("valueBeforeText", valueBeforeText)("valueAfterText", valueAfterText);
    fields("coinPriceText", coinPriceText)("coinIcon", coinIcon)("levelText", levelText);
}

void UpgradeCanvas::Describe(Fields& fields) {
    panelSwitch.Describe(fields);
    fields("upgradePanelCG", upgradePanelCG)("closeButton", closeButton)("rewardCoinButton", rewardCoinButton);
    fields("rewardCoinText", rewardCoinText)("rewardCoinIcon", rewardCoinIcon);
    fields("upgradeButtonPlayerPickaxe", upgradeButtonPlayerPickaxe);
    fields("upgradeButtonPlayerCapacity", upgradeButtonPlayerCapacity);
    fields("upgradeButtonMinerPickaxe", upgradeButtonMinerPickaxe)("upgradeButtonCover", upgradeButtonCover);
    fields("vfxUpgradeEnergyTemplate", vfxUpgradeEnergyTemplate)("vfxUpgradeEnergyOffset", vfxUpgradeEnergyOffset);
}

}  // namespace Velmora
