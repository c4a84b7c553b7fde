/*
 * Fills the rows of the carried list and the card for a new kind from StoneUIData, with one shared
 * helper for the part about price. The list builds its rows anew at each opening and ignores
 * ShowUI while it shows, whereas the card takes new contents at any time. They also close
 * differently: the list hides itself and reports it, while the card only reports the press and
 * leaves the hiding to its owner.
 */
#include "views/menus/stone_list_panels.h"

#include <fmt/core.h>

#include "base/utility/view_base_calculator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "model/utility/component_utility.h"

namespace Velmora {

namespace {

// The references are widgets that must exist, as callers dereference them to build this. The two
// Refs may be empty, and are then skipped.
struct WorthView {
    Image& priceIcon;
    Text& price;
    Ref<Text> name, words;
};

void ShowWorth(const StoneUIData& stone, const WorthView& view) {
    view.priceIcon.sprite = stone.priceIcon;
    view.price.SetText(ViewBaseCalculator::TranslateShortAmount(stone.price));
    if (view.name) view.name->SetText(stone.name);
    if (view.words) view.words->SetText(stone.WorthWords());
}

}  // namespace

// Fuel is not sold, and its price icon is the drill's: "worth" beside it would read as worth so much coal.
std::string StoneUIData::WorthWords() const { return isFuel ? "Each drills" : "Each is worth"; }

void StoneListItemPanel::Describe(Fields& fields) {
    fields("icon", icon)("priceIconImage", priceIconImage)("priceText", priceText)("countText", countText);
    fields("iconMask", iconMask)("nameText", nameText)("worthText", worthText);
}

void StoneListItemPanel::ShowUI(const StoneUIData& stone) {
    icon->sprite = stone.icon;
    ShowWorth(stone, {*priceIconImage, *priceText, nameText, worthText});
    countText->SetText(fmt::format("x{}", stone.count));
    // With a price of 0 or less the row loses its price text and its icon's mask. Nothing here
    // turns them on again, so a row object is meant to be filled once; the list makes a fresh one
    // for each stone.
    if (stone.price > 0) return;
    iconMask->SetEnabled(false);
    priceText->Self().SetActive(false);
}

void StoneListPanel::Describe(Fields& fields) {
    panelSwitch.Describe(fields);
    fields("stoneCountText", stoneCountText)("stoneListItemPanelTemplate", stoneListItemPanelTemplate);
    fields("stoneListItemPanelsParent", stoneListItemPanelsParent)("closeButtons", closeButtons);
}

void StoneListPanel::OnCreated() {
    for (const Ref<Button>& button : closeButtons) button->onClick.Add(this, &StoneListPanel::ClickOkButton);
}

void StoneListPanel::ShowUI(const std::vector<StoneUIData>& stoneList, int currentCount, int maxCount) {
    if (!panelSwitch.Show()) return;
    stoneCountText->SetText(fmt::format("{}/{}", currentCount, maxCount));
    // The old rows go before new ones are added, or both sets would be listed. The template must
    // not be a child of this parent, since it would be destroyed here before it could be copied.
    ComponentUtility::DestroyImmediateChildren(stoneListItemPanelsParent);
    for (const StoneUIData& stone : stoneList)
        Instantiate(stoneListItemPanelTemplate, stoneListItemPanelsParent)->ShowUI(stone);
}

void StoneListPanel::HideUI() {
    // OnHidden depends on the result of Hide, so a call that hides nothing is not reported.
    if (panelSwitch.Hide()) OnHidden();
}

void StoneListPanel::ClickOkButton() {
    // Listeners hear of the press first and of the hiding second.
    OnCloseButtonClicked();
    HideUI();
}

void NewStonePanel::Describe(Fields& fields) {
    panelSwitch.Describe(fields);
    fields("icon", icon)("coinIconImage", coinIconImage)("coinPriceText", coinPriceText)("okButton", okButton);
    fields("nameText", nameText)("worthText", worthText);
}

void NewStonePanel::OnCreated() {
    // The button can still be hit while the panel fades.
    okButton->onClick.Add(this, [this] {
        if (panelSwitch.IsShowing()) OnClickedOkButton();
    });
}

void NewStonePanel::ShowUI(const StoneUIData& stone) {
    // Forced, because a second new kind can arrive while the card is up and has to replace the
    // first.
    panelSwitch.ForceShow();
    icon->sprite = stone.icon;
    ShowWorth(stone, {*coinIconImage, *coinPriceText, nameText, worthText});
}

void NewStonePanel::OnAnimationEvent(const std::string& name, const std::string& /*text*/) {
    // Events with other names are ignored.
    if (name == "PlaySE") OnPlaySENewStone();
}

}  // namespace Velmora
