// The overview of the mine: one fixed island for each floor group, joined by bridges, with a marker on the player's.
#pragma once

#include "base/signal.h"
#include "views/menus/floor_map_ui_data.h"
#include "views/panel_switch.h"

namespace Velmora {

class Button;
class CanvasGroup;
class FloorLevelStarImage;
class Image;
class RectTransform;
class Text;

class FloorIslandButton final : public Behaviour {
public:
    Ref<FloorGroup> floorGroup;
    /// The mine's mouth, where the marker goes.
    Ref<Image> holeSetImage;

    void SetupUI(const FloorIslandUIData& islandData, std::function<void()> onClicked);
    void SetupUIDisabled() { Dress(IslandState::Disabled); }
    /// Draws it larger, as the area where the way goes on.
    void SetAhead(bool isAhead);
    void Describe(Fields& fields) override;

private:
    void Dress(IslandState state);

    Ref<FloorLevelStarImage> levelStar;
    Ref<Text> titleText;
    Ref<Button> clickButton;
    Ref<CanvasGroup> iconCanvasGroup;
    Ref<SceneObject> lockImage;
    Ref<Animator> mapNameButton;
    Ref<Image> bridgeImage;
    Ref<Sprite> bridgeSpriteFullyBuilt, bridgeSpriteUnderConstruction;
};

class FloorIslandPanel final : public Behaviour {
public:
    Signal<void(const FloorIslandUIData&)> OnIslandButtonClicked;
    Signal<void()> OnCloseButtonClicked, OnPlaySE_Click;

    bool IsShowing() const { return panelSwitch.IsShowing(); }
    void ShowUI(const std::vector<FloorIslandUIData>& datas);
    /// False when it was not showing.
    bool HideUI() { return panelSwitch.Hide(); }
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void ClickIslandButton(const FloorIslandUIData& data);
    void ClickCloseButton();

    PanelSwitch panelSwitch{this, 0.44f, PanelSwitch::OrderReset::Never};
    Ref<Button> closeButton;
    Ref<RectTransform> youAreHerePanel;
    std::vector<Ref<FloorIslandButton>> islandButtons;
};

}  // namespace Velmora
