/*
 * Fills the list, the details and the find card from CollectionUIData records. The list and the
 * details fill themselves on showing only if their PanelSwitch accepts the show, while the card is
 * forced up for each find. The list rebuilds its slots and tiles at every update, and each tile
 * keeps a copy of its record for the click. The details remember the last record for the upgrade
 * button, and the card runs a routine that counts the new copy up.
 */
#include "views/menus/collection_panels.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "model/collection/collection_item.h"
#include "model/utility/component_utility.h"

namespace Velmora {
namespace {

// Writes the fraction and fills the bar to match: 3 of 4 gives "3/4" and 0.75, and 5 of 4 gives
// "5/4" with a full bar. The casts prevent an integer division, which would leave the bar empty
// until it is full. The maximum must not be 0; callers pass MaxCountDisplay, which is at least 1
// for any maxCount from 0 up.
void ShowCount(Text& text, Image& bar, int count, int maxCount) {
    text.SetText(fmt::format("{}/{}", count, maxCount));
    bar.fillAmount = Clamp01(static_cast<float>(count) / static_cast<float>(maxCount));
}

}  // namespace

void CollectionItemButton::Describe(Fields& fields) {
    fields("icon", icon)("levelText", levelText)("countText", countText)("countFillBar", countFillBar);
    fields("upgradeArrow", upgradeArrow);
}

void CollectionItemButton::OnCreated() {
    // A tile may lack a Button: it then shows its item and raises no OnClicked. The detail panel
    // uses a tile for display and doesn't listen to that signal.
    if (const auto button = Self().Get<Button>()) button->onClick.Set(this, [this] { OnClicked(); });
}

void CollectionItemButton::ShowUI(const CollectionUIData& data) {
    icon->sprite = data.icon;
    levelText->SetText(fmt::format("LVL {}", data.currentLevel));
    ShowCount(*countText, *countFillBar, data.CurrentCountDisplay(), data.MaxCountDisplay());
    Animator& animator = *Self().Get<Animator>();
    animator.SetBool("boo_show_new_panel", data.isNew);
    animator.SetBool("boo_fillBar_upgrade", data.isUpgradable);
    upgradeArrow->Self().SetActive(data.isUpgradable);
    upgradeArrow->SetBool("boo_show", data.isUpgradable);
}

// A null sprite turns the shape off, which is how a slot under a tile stays blank. The test reads
// the image's sprite, because the argument has been moved from by then.
void CollectionSlot::ShowUI(Ref<Sprite> stillToFind) {
    shape->sprite = std::move(stillToFind);
    shape->Self().SetActive(shape->sprite != nullptr);
}

void CollectionPanel::Describe(Fields& fields) {
    panelSwitch.Describe(fields);
    fields("collectionItemButtonTemplate", collectionItemButtonTemplate);
    fields("collectionItemButtonsParent", collectionItemButtonsParent)("closeButtons", closeButtons);
    fields("book", book)("slotTemplate", slotTemplate)("slotsParent", slotsParent)("foundText", foundText);
}

void CollectionPanel::OnCreated() {
    for (const Ref<Button>& button : closeButtons) button->onClick.Add(this, &CollectionPanel::ClickHideButton);
}

void CollectionPanel::ShowUI(const std::vector<CollectionUIData>& collection) {
    if (panelSwitch.Show()) UpdateUI(collection);
}

void CollectionPanel::UpdateUI(const std::vector<CollectionUIData>& collection) {
    ShowWhatIsLeftToFind(collection);
    ComponentUtility::DestroyImmediateChildren(collectionItemButtonsParent);
    for (const CollectionUIData& data : collection) {
        const auto tile = Instantiate(collectionItemButtonTemplate, collectionItemButtonsParent);
        tile->ShowUI(data);
        // The handler holds its own copy of the record, since the caller's vector may be gone by
        // the time of the click. A click that lands while the panel isn't showing is dropped.
        tile->OnClicked.Set(this, [this, data] {
            if (panelSwitch.IsShowing()) OnCollectionItemButtonClicked(data);
        });
    }
}

// The held tiles take the first slots; the slots after them show, in the book's order, the treasures not yet held.
void CollectionPanel::ShowWhatIsLeftToFind(const std::vector<CollectionUIData>& collection) {
    // Without the book, the template or the parent nothing here runs, so the found text isn't
    // written either.
    if (!book || !slotTemplate || !slotsParent) return;
    std::vector<Ref<Sprite>> stillToFind;
    // Items are matched by id. With A, B, C and D in the book and only B held, this gathers A, C
    // and D; the first slot then lies under B's tile, the next three show A, C and D, and the text
    // reads "1 of 4 found".
    for (const Ref<CollectionItem>& item : book->items) {
        const auto held = [&](const CollectionUIData& data) { return data.id == item->id; };
        if (std::ranges::none_of(collection, held)) stillToFind.push_back(item->icon);
    }
    ComponentUtility::DestroyImmediateChildren(slotsParent);
    // The larger size gives every tile a slot, even if more items are held than the book lists.
    const size_t slots = std::max(book->items.size(), collection.size());
    for (size_t index = 0; index < slots; ++index) {
        // The minimum keeps this unsigned subtraction from wrapping below zero under the tiles,
        // where the result is 0 and isn't used. Past the tiles it counts from 0 again. It stays
        // inside stillToFind as long as the book's ids are distinct, since each record then
        // removes one item at most.
        const size_t missing = index - std::min(index, collection.size());
        const bool underATile = index < collection.size();
        Instantiate(slotTemplate, slotsParent)->ShowUI(underATile ? nullptr : stillToFind[missing]);
    }
    if (foundText) foundText->SetText(fmt::format("{} of {} found", slots - stillToFind.size(), slots));
}

// A click raises OnCloseButtonClicked first, then OnHidden if the panel really was hidden. A
// HideUI from outside raises only OnHidden.
void CollectionPanel::ClickHideButton() {
    OnCloseButtonClicked();
    HideUI();
}

void CollectionPanel::HideUI() {
    if (panelSwitch.Hide()) OnHidden();
}

void CollectionDetailPanel::Describe(Fields& fields) {
    panelSwitch.Describe(fields);
    fields("titleText", titleText)("descText", descText)("valueBeforeText", valueBeforeText);
    fields("valueAfterText", valueAfterText)("collectionItemButton", collectionItemButton);
    fields("upgradeButton", upgradeButton)("upgradeButtonCG", upgradeButtonCG)("closeButtons", closeButtons);
}

void CollectionDetailPanel::OnCreated() {
    upgradeButton->onClick.Add(this, &CollectionDetailPanel::ClickUpgradeButton);
    for (const Ref<Button>& button : closeButtons) button->onClick.Add(this, &CollectionDetailPanel::ClickCloseButton);
}

void CollectionDetailPanel::ShowUI(const CollectionUIData& data) {
    if (panelSwitch.Show()) UpdateUI(data);
}

// Serves both the first showing and the refresh after an upgrade. The record is stored along with
// the texts because the upgrade button tests and sends the stored one, which must match what the
// player sees.
void CollectionDetailPanel::UpdateUI(const CollectionUIData& data) {
    shown = data;
    titleText->SetText(data.displayName);
    collectionItemButton->ShowUI(data);
    descText->SetText(data.desc);
    valueBeforeText->SetText(data.ValueText(data.valueBefore));
    valueAfterText->SetText(data.ValueText(data.valueAfter));
    // The half alpha is only a look: the button still takes clicks, and ClickUpgradeButton turns
    // them away.
    upgradeButtonCG->alpha = data.isUpgradable ? 1 : 0.5f;
    upgradeButton->Self().Get<Animator>()->SetBool("boo_beating", data.isUpgradable);
}

void CollectionDetailPanel::ClickUpgradeButton() {
    if (!shown.isUpgradable) return;
    panelSwitch.animator->SetTrigger("tri_upgrade");
    // The handler refills this panel and so overwrites the stored record; the signal passes its
    // argument by value, so the handler works on its own copy.
    OnUpgradeButtonClicked(shown);
}

void CollectionDetailPanel::ClickCloseButton() {
    OnCloseButtonClicked();
    HideUI();
}

void NewCollectionPanel::CountPanel::Describe(Fields& fields) {
    fields("animator", animator)("text", text)("fill", fill);
}

void NewCollectionPanel::Describe(Fields& fields) {
    panelSwitch.Describe(fields);
    fields("icon", icon)("countPanel", countPanel)("newText", newText)("nameText", nameText);
    fields("effectDescText", effectDescText)("effectValueText", effectValueText);
    fields("okButton", okButton)("rewardButton", rewardButton);
}

void NewCollectionPanel::OnCreated() {
    okButton->onClick.Add(this, [this] { Answer(OnOkButtonClicked); });
    rewardButton->onClick.Add(this, [this] { Answer(OnRewardButtonClicked); });
}

void NewCollectionPanel::ShowUI(const CollectionUIData& data) {
    panelSwitch.ForceShow();
    icon->sprite = data.icon;
    nameText->SetText(data.displayName);
    DisplayNewTextOrCount(data);
    effectDescText->SetText(data.desc);
    effectValueText->SetText(data.ValueText(data.initialValue));
}

// A first copy shows the "new" text and no count; a later one shows the count panel and starts the
// routine.
void NewCollectionPanel::DisplayNewTextOrCount(const CollectionUIData& data) {
    // Or an earlier find would write its count under this one.
    countUp.Stop();
    newText->SetActive(data.IsFirstCopy());
    countPanel.animator->Self().SetActive(!data.IsFirstCopy());
    if (!data.IsFirstCopy()) countUp = StartRoutine(CountUpIE(data.CurrentCountDisplay(), data.MaxCountDisplay()));
}

// Starts one short of the real count, then catches up. With a currentCount of 2 and a maxCount of
// 4 the display counts are 3 and 5: the card opens on "2/5", beats at 2.3 seconds and turns to
// "3/5" at 2.5. Both delays are measured from the start, so the second wait is their difference
// and DELAY_SET_COUNT_TEXT must stay the larger.
Routine NewCollectionPanel::CountUpIE(int count, int maxCount) {
    ShowCount(*countPanel.text, *countPanel.fill, count - 1, maxCount);
    co_await WaitSeconds(DELAY_PLAY_BEAT_COUNT_TEXT);
    countPanel.animator->Play("beat", Animator::anyLayer, 0);
    co_await WaitSeconds(DELAY_SET_COUNT_TEXT - DELAY_PLAY_BEAT_COUNT_TEXT);
    ShowCount(*countPanel.text, *countPanel.fill, count, maxCount);
}

// Both buttons come through here, so the first press decides and a later one on either is dropped.
// Hiding goes first, so the handler finds the card already dismissed.
void NewCollectionPanel::Answer(const Signal<void()>& answer) {
    // The buttons can still be hit while the card fades, and a find is answered once.
    if (panelSwitch.Hide()) answer();
}

void NewCollectionPanel::OnAnimationEvent(const std::string& name, const std::string& /*text*/) {
    // The event's name must be exactly "PlaySE"; others are ignored.
    if (name == "PlaySE") OnPlaySENewCollection();
}

}  // namespace Velmora
