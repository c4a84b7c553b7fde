// The mission menu with its three tabs. A claimed row says so at once, and the claim is reported when its icons reach
// the counter, or sooner when the rows are about to go.
#pragma once

#include <vector>

#include "views/menus/mission_ui_data.h"
#include "views/panel_switch.h"

namespace Velmora {

class Button;
class MissionCompletionistPanel;
class MissionItemPanel;
class Text;

class MissionPanel final : public Behaviour {
public:
    enum class TabMode { Daily, Weekly, Achievement };

    struct TabButton {
        Ref<Button> button;
        Ref<SceneObject> redBadge;

        void Describe(Fields& fields);
    };

    static constexpr const char* DAILY = "DAILY";
    static constexpr const char* WEEKLY = "WEEKLY";
    static constexpr const char* ACHIEVEMENT = "ACHIEVEMENT";
    static constexpr const char* EVENT_NAME_SE = "se";
    static constexpr int FLYING_TOKEN_MAX_COUNT = 15;
    static constexpr float ALL_CLEAR_PANEL_ANIMATION_DURATION = 3.77f;

    std::vector<Ref<Text>> titleTexts;
    std::vector<Ref<Button>> closeButtons;
    /// Its parent is the whole reset line.
    Ref<Text> resetTimeText;
    Ref<MissionCompletionistPanel> completionistPanel;
    Ref<MissionItemPanel> questItemPanelTemplate;
    Ref<Transform> questItemPanelsParent;
    TabButton dailyButton, weeklyButton, achievementButton;
    Ref<SceneObject> rewardIconTemplate;
    float rewardInitialRadiusPos = 100;
    float rewardAnimationDuration = 1;
    Ref<Animator> allClearPanel;
    /// The token counter unless authored.
    Ref<Transform> tokenTargetPos;

    /// Raised after the panel has begun to hide.
    Signal<void()> OnCloseButtonClicked;

    bool IsShowing() const { return panelSwitch.IsShowing(); }
    void ShowUI(const MissionMenuDelegates& menuDelegates);
    void HideUI();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void ClickTabButton(TabMode targetTab, Ref<Button> tabButton);
    void SwitchTabTo(TabMode tab);
    void ShowOrHideTabRedBadges();
    void UpdateResetTimeText();
    Routine UpdateResetTimeTextsIE();
    void SetCompletionistPanel(const MissionTabData& data);
    void PlayAllClear();
    void CreateQuestItemPanel(const MissionUIData& data);
    void ClaimMission(const MissionUIData& data, Ref<Transform> button);
    void CreateFlyingRewardIcons(Ref<Sprite> icon, int count, Ref<Transform> initialPos);
    void ReportClaim(const std::string& missionID);
    void ReportAllClaims();
    void ClearContent();
    void PlayState(const char* state);

    PanelSwitch panelSwitch{this, 0.66f};
    MissionMenuDelegates delegates;
    TabMode tabMode = TabMode::Daily;
    std::vector<MissionUIData> pendingClaims;
    std::vector<Ref<SceneObject>> flyingIcons;
    Routine corUpdateResetTimeTexts;
    Routine corAllClearPanel;
};

}  // namespace Velmora
