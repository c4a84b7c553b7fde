#include "views/menus/floor_island_panel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widgets.h"
#include "views/menus/floor_level_star_image.h"

namespace Velmora {
namespace {

/// How much larger the area ahead is drawn than the others.
constexpr float aheadScale = 1.12f;

}  // namespace

void FloorIslandButton::Describe(Fields& fields) {
    fields("floorGroup", floorGroup)("levelStar", levelStar)("titleText", titleText)("clickButton", clickButton);
    fields("iconCanvasGroup", iconCanvasGroup)("lockImage", lockImage)("mapNameButton", mapNameButton);
    fields("holeSetImage", holeSetImage)("bridgeImage", bridgeImage)("bridgeSpriteFullyBuilt", bridgeSpriteFullyBuilt);
    fields("bridgeSpriteUnderConstruction", bridgeSpriteUnderConstruction);
}

void FloorIslandButton::SetupUI(const FloorIslandUIData& islandData, std::function<void()> onClicked) {
    titleText->SetText(islandData.title);
    levelStar->SetupUI(islandData.levelDisplay);
    Dress(islandData.state);
    SetAhead(false);
    clickButton->onClick.Set(this, [this, onClicked] {
        mapNameButton->Play("click", Animator::anyLayer, 0);
        onClicked();
    });
}

void FloorIslandButton::SetAhead(bool isAhead) { Self().SetLocalScale(Vec3{isAhead ? aheadScale : 1.0f}); }

void FloorIslandButton::Dress(IslandState state) {
    if (state == IslandState::Disabled) SetAhead(false);
    const bool isOpen = state != IslandState::Disabled;
    clickButton->interactable = isOpen;
    iconCanvasGroup->alpha = isOpen ? 1 : 0.5f;
    lockImage->SetActive(!isOpen);
    holeSetImage->Self().SetActive(isOpen);
    bridgeImage->Self().SetActive(isOpen);
    bridgeImage->sprite = state == IslandState::Cleared ? bridgeSpriteFullyBuilt : bridgeSpriteUnderConstruction;
}

void FloorIslandPanel::Describe(Fields& fields) {
    panelSwitch.Describe(fields);
    fields("closeButton", closeButton)("youAreHerePanel", youAreHerePanel)("islandButtons", islandButtons);
}

void FloorIslandPanel::OnCreated() { closeButton->onClick.Add(this, &FloorIslandPanel::ClickCloseButton); }

namespace {

/// Where the way goes on: the player's own area while one of its floors is not clear, else the first open one after it
/// that has such a floor; none when all are clear. The islands' states cannot tell, as an area counts as cleared once
/// it has been entered.
Ref<FloorGroup> AreaAhead(const std::vector<FloorIslandUIData>& datas) {
    const auto isUnfinished = [](const FloorIslandUIData& data) {
        return data.state != IslandState::Disabled &&
               std::ranges::any_of(data.floorUIDatas, [](const auto& floor) { return !floor.isClear; });
    };
    const auto here = std::ranges::find_if(datas, &FloorIslandUIData::isSelected);
    const auto ahead = here == datas.end() ? datas.end() : std::find_if(here, datas.end(), isUnfinished);
    return ahead == datas.end() ? nullptr : ahead->floorGroup;
}

}  // namespace

void FloorIslandPanel::ShowUI(const std::vector<FloorIslandUIData>& datas) {
    if (!panelSwitch.Show()) return;
    const Ref<FloorGroup> ahead = AreaAhead(datas);
    for (const Ref<FloorIslandButton>& island : islandButtons) {
        const auto data = std::ranges::find(datas, island->floorGroup, &FloorIslandUIData::floorGroup);
        if (data == datas.end()) {
            island->SetupUIDisabled();
            continue;
        }
        island->SetupUI(*data, [this, clicked = *data] { ClickIslandButton(clicked); });
        // It stands out, so that the eye goes to it first.
        island->SetAhead(ahead && data->floorGroup == ahead);
        if (!data->isSelected) continue;
        Widgets::UpdateLayout();
        youAreHerePanel->Self().SetPosition(island->holeSetImage->Self().Position());
    }
}

void FloorIslandPanel::ClickIslandButton(const FloorIslandUIData& data) {
    if (!panelSwitch.IsShowing()) return;
    OnIslandButtonClicked(data);
    OnPlaySE_Click();
}

void FloorIslandPanel::ClickCloseButton() {
    if (!HideUI()) return;
    OnPlaySE_Click();
    OnCloseButtonClicked();
}

}  // namespace Velmora
