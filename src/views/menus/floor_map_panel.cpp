/*
 * Fills the cross-section of one group from its records and reports the floor that the player
 * picks. ShowUI makes the rows first, because the rope, the drill and the marker are placed by
 * measuring them; an index means the same floor in floorButtons as in the records. selectedFloor
 * links a pressed row to the go button and is set from the start, as building the rows also picks
 * one. The records must hold at least one floor.
 */
#include "views/menus/floor_map_panel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "model/utility/component_utility.h"
#include "views/menus/floor_level_star_image.h"

namespace Velmora {
namespace {

/// The first floor when none is selected.
size_t GetSelectedFloorIndex(const std::vector<FloorButtonUIData>& records) {
    const auto selected = std::ranges::find_if(records, &FloorButtonUIData::isSelected);
    return selected == records.end() ? 0 : selected - records.begin();
}

// Looks for the first locked floor from the second on and steps back by one: unlocked, unlocked,
// locked finds index 2 and gives 1. With all three unlocked the search ends at 3 and gives 2. A
// locked first floor still gives 0.
size_t GetLastUnlockedFloorIndex(const std::vector<FloorButtonUIData>& records) {
    return std::ranges::find(records.begin() + 1, records.end(), false, &FloorButtonUIData::isUnlocked) -
           records.begin() - 1;
}

/// A place inside a row, measured from the top of the column.
Vec2 InColumn(RectTransform& place, FloorButton& row, size_t rowIndex) {
    // y falls downwards: with rows 100 high, a place at -50 in row 2 lies at -250.
    return place.AnchoredPosition() - Vec2{0, row.Rectangle().Height() * static_cast<float>(rowIndex)};
}

}  // namespace

void FloorMapPanel::Section::Describe(Fields& fields) { fields("floorGroup", floorGroup)("sprite", sprite); }

void FloorMapPanel::Describe(Fields& fields) {
    panelSwitch.Describe(fields);
    fields("titleTexts", titleTexts)("levelStar", levelStar)("closeButtons", closeButtons);
    fields("scrollViewContent", scrollViewContent)("floorButtonTemplate", floorButtonTemplate);
    fields("floorButtonParent", floorButtonParent)("rope", rope)("ropeFill", ropeFill)("drillIcon", drillIcon);
    fields("youAreHerePanel", youAreHerePanel)("goButton", goButton)("goButtonFloorNameText", goButtonFloorNameText);
    fields("levelUpButton", levelUpButton)("sectionImage", sectionImage)("sections", sections);
}

void FloorMapPanel::OnCreated() {
    for (const Ref<Button>& button : closeButtons) button->onClick.Add(this, &FloorMapPanel::ClickCloseButton);
    goButton->onClick.Add(this, &FloorMapPanel::ClickGoButton);
    levelUpButton->onClick.Add(this, &FloorMapPanel::ClickLevelUpButton);
}

bool FloorMapPanel::ShowUI(const FloorIslandUIData& islandData) {
    if (!panelSwitch.Show()) return false;
    for (const Ref<Text>& title : titleTexts) title->SetText(islandData.title);
    levelStar->SetupUI(islandData.levelDisplay);
    // Without a section for this group the picture stays as it was.
    for (const Section& section : sections)
        if (section.floorGroup == islandData.floorGroup) sectionImage->sprite = section.sprite;
    const Records& records = islandData.floorUIDatas;
    CreateFloorButtons(records);
    SetupRopeFillAndDrill(records);
    SetupYouAreHerePanelAndScrollViewContent(records);
    levelUpButton->Self().SetActive(std::ranges::all_of(records, &FloorButtonUIData::isClear));
    return true;
}

// The rows are destroyed in the callback given to Hide, while floorButtons keeps its entries until
// CreateFloorButtons clears it.
bool FloorMapPanel::HideUI() {
    return panelSwitch.Hide([this] { ComponentUtility::DestroyChildren(floorButtonParent); });
}

void FloorMapPanel::CreateFloorButtons(const Records& records) {
    ComponentUtility::DestroyImmediateChildren(floorButtonParent);
    floorButtons.clear();
    for (const FloorButtonUIData& record : records) {
        const Ref<FloorButton> row = Instantiate(floorButtonTemplate, floorButtonParent);
        row->SetupUI(record);
        // The handler copies the row and the floor, since record refers to the caller's data,
        // which need not last until a press.
        row->OnClicked.Set(this, [this, row, floor = record.floorDefinition] {
            OnFloorButtonClicked(row, floor);
            OnPlaySE_Click();
        });
        floorButtons.push_back(row);
    }
    const size_t selected = GetSelectedFloorIndex(records);
    // The first pick takes the same path as a press but without the click sound, which only the
    // handler above plays.
    OnFloorButtonClicked(floorButtons.at(selected), records[selected].floorDefinition);
}

void FloorMapPanel::OnFloorButtonClicked(Ref<FloorButton> row, Ref<FloorDefinition> floor) {
    selectedFloor = floor;
    goButtonFloorNameText->SetText(floor->displayName);
    goButton->Self().Get<Animator>()->Play("show", Animator::anyLayer, 0);
    // The picked row is among those unselected here, so its own Select has to come last.
    for (const Ref<FloorButton>& other : floorButtons) other->Unselect();
    row->Select();
}

void FloorMapPanel::SetupRopeFillAndDrill(const Records& records) {
    const size_t deepest = GetLastUnlockedFloorIndex(records);
    FloorButton& row = *floorButtons[deepest];
    const Vec2 ropeEnd = InColumn(*row.drillPos, row, deepest);
    const float columnHeight = row.Rectangle().Height() * static_cast<float>(floorButtons.size());
    // With five rows of 100 and the rope's end at -250, half is filled: 250 / 500.
    ropeFill->fillAmount = -ropeEnd.y / columnHeight;
    drillIcon->SetAnchoredPosition(ropeEnd - Vec2{0, drillIcon->Height() / 2});
    rope->SetSizeDelta({rope->SizeDelta().x, columnHeight});
}

void FloorMapPanel::SetupYouAreHerePanelAndScrollViewContent(const Records& records) {
    // Unlike GetSelectedFloorIndex, this tells "none selected" from "the first one selected": with
    // none, the column stays at its top and the marker is hidden.
    const auto selected = std::ranges::find_if(records, &FloorButtonUIData::isSelected);
    const size_t index = selected - records.begin();
    // The selected floor comes up to the first one's place; the marker shows only where the player is.
    bool showsMarker = false;
    if (selected != records.end() && index < floorButtons.size()) {
        FloorButton& row = *floorButtons[index];
        // With rows 100 high, selected row 3 moves the content up by 300.
        scrollViewContent->SetAnchoredPosition({0, row.Rectangle().Height() * static_cast<float>(index)});
        if (selected->isPlayerHere) youAreHerePanel->SetAnchoredPosition(InColumn(*row.youAreHerePos, row, index));
        showsMarker = selected->isPlayerHere;
    } else {
        scrollViewContent->SetAnchoredPosition({0, 0});
    }
    youAreHerePanel->Self().SetActive(showsMarker);
}

void FloorMapPanel::ClickCloseButton() {
    if (!HideUI()) return;
    OnPlaySE_Click();
    OnCloseButtonClicked();
}

void FloorMapPanel::ClickGoButton() {
    // The buttons can still be hit while the panel fades.
    if (!panelSwitch.IsShowing()) return;
    // This hides the panel and raises OnCloseButtonClicked ahead of the go signal. It returns
    // nothing, so without the check above a second press would still raise OnGoButtonClicked.
    ClickCloseButton();
    OnGoButtonClicked(selectedFloor);
}

void FloorMapPanel::ClickLevelUpButton() {
    if (!panelSwitch.IsShowing()) return;
    OnPlaySE_Click();
    OnLevelUpButtonClicked();
}

}  // namespace Velmora
