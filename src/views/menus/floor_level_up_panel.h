// Confirms a floor group's level-up: its present and next star, and the rewards. The decision is reported once the
// celebration has played, and from the press on the panel stays until the scene ends.
#pragma once

#include "base/signal.h"
#include "views/menus/floor_map_ui_data.h"
#include "views/panel_switch.h"

namespace Velmora {

class Button;
class FloorLevelStarImage;
class Image;
class Text;

class FloorLevelUpRewardPanel final : public Behaviour {
public:
    void SetupUI(Ref<Sprite> icon, int count);
    void Describe(Fields& fields) override;

private:
    Ref<Image> iconImage;
    Ref<Text> countText;
};

class FloorLevelUpPanel final : public Behaviour {
public:
    static constexpr float ANIMATION_HIDE_DURATION = 0.44f;
    /// For an effect without a clip.
    static constexpr float LEVELED_UP_EFFECT_DURATION = 3;
    static constexpr const char* EVENT_NAME_SE = "se";

    Signal<void(Ref<FloorGroup>)> OnLetsGoButtonClicked;
    Signal<void()> OnPlaySE_Click, OnPlaySE_LevelUp;

    bool IsLevelingUp() const { return isLevelingUp; }
    void ShowUI(const FloorLevelUpUIData& data);
    /// False when it was not showing, or is levelling up.
    bool HideUI() { return !isLevelingUp && panelSwitch.Hide(); }
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void ClickLetsGoButton();
    void ClickCloseButton();

    PanelSwitch panelSwitch{this, ANIMATION_HIDE_DURATION};
    std::vector<Ref<Button>> closeButtons;
    Ref<FloorLevelStarImage> currentLevelImage, nextLevelImage;
    Ref<SceneObject> leveledUpEffectPanelTemplate;
    Ref<Transform> rewardPanelParent;
    Ref<FloorLevelUpRewardPanel> rewardPanelTemplate;
    Ref<Button> letsGoButton;

    Ref<FloorGroup> floorGroup;
    bool isLevelingUp = false;
};

}  // namespace Velmora
