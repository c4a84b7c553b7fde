// One floor group in cross-section: its floors as a column of rows along a rope, with the drill at the deepest that is
// unlocked. The player picks a floor and goes there, or levels the group up once all are clear.
#pragma once

#include "views/menus/floor_button.h"
#include "views/panel_switch.h"

namespace Velmora {

class Button;
class FloorLevelStarImage;

class FloorMapPanel final : public Behaviour {
public:
    /// Going raises `OnCloseButtonClicked` first.
    Signal<void(Ref<FloorDefinition>)> OnGoButtonClicked;
    Signal<void()> OnLevelUpButtonClicked, OnCloseButtonClicked, OnPlaySE_Click;

    /// False, and nothing happens, when it is showing already.
    bool ShowUI(const FloorIslandUIData& islandData);
    /// False when it was not showing.
    bool HideUI();
    void Describe(Fields& fields) override;

private:
    /// The picture behind one group's floors.
    struct Section {
        Ref<FloorGroup> floorGroup;
        Ref<Sprite> sprite;

        void Describe(Fields& fields);
    };
    using Records = std::vector<FloorButtonUIData>;

    void OnCreated() override;
    void CreateFloorButtons(const Records& records);
    void OnFloorButtonClicked(Ref<FloorButton> row, Ref<FloorDefinition> floor);
    void SetupRopeFillAndDrill(const Records& records);
    void SetupYouAreHerePanelAndScrollViewContent(const Records& records);
    void ClickCloseButton();
    void ClickGoButton();
    void ClickLevelUpButton();

    PanelSwitch panelSwitch{this, 0.33f, PanelSwitch::OrderReset::Never};
    std::vector<Ref<Text>> titleTexts;
    Ref<FloorLevelStarImage> levelStar;
    std::vector<Ref<Button>> closeButtons;
    Ref<RectTransform> scrollViewContent, rope, drillIcon, youAreHerePanel;
    Ref<FloorButton> floorButtonTemplate;
    Ref<Transform> floorButtonParent;
    Ref<Image> ropeFill, sectionImage;
    std::vector<Section> sections;
    Ref<Button> goButton, levelUpButton;
    Ref<Text> goButtonFloorNameText;

    std::vector<Ref<FloorButton>> floorButtons;
    Ref<FloorDefinition> selectedFloor;
};

}  // namespace Velmora
