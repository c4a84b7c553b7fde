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
    // An area that is open and not yet cleared, away from where the player is, is where the way goes on: it stands out.
    const bool isAhead = islandData.state == IslandState::UnderConstruction && !islandData.isSelected;
    Self().SetLocalScale(Vec3{isAhead ? aheadScale : 1.0f});
    clickButton->onClick.Set(this, [this, onClicked] {
        mapNameButton->Play("click", Animator::anyLayer, 0);
        onClicked();
    });
}

void FloorIslandButton::Dress(IslandState state) {
    if (state == IslandState::Disabled) Self().SetLocalScale(Vec3{1});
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

void FloorIslandPanel::ShowUI(const std::vector<FloorIslandUIData>& datas) {
    if (!panelSwitch.Show()) return;
    for (const Ref<FloorIslandButton>& island : islandButtons) {
        const auto data = std::ranges::find(datas, island->floorGroup, &FloorIslandUIData::floorGroup);
        if (data == datas.end()) {
            island->SetupUIDisabled();
            continue;
        }
        island->SetupUI(*data, [this, clicked = *data] { ClickIslandButton(clicked); });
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
