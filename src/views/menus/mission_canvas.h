// The mission button of the heads-up display, its red badge, and the menu that it opens.
#pragma once

#include "views/game_canvas.h"
#include "views/menus/mission_ui_data.h"

namespace Velmora {

class Button;
class MissionPanel;

class MissionCanvas final : public AGameCanvas {
public:
    using QuestUIData = MissionUIData;
    using CompletionistUIData = Velmora::CompletionistUIData;
    using ResetTimeData = Velmora::ResetTimeData;

    /// Its animator has the states "show" and "click".
    Ref<Button> button;
    Ref<SceneObject> redBadge;
    Ref<MissionPanel> missionPanel;

    void SetupUI(bool showButton, const MissionMenuDelegates& menuDelegates);
    bool IsButtonShown() const;
    void ShowButton();
    void HideButton();
    void ShowRedBadge() { redBadge->SetActive(true); }
    void HideRedBadge() { redBadge->SetActive(false); }
    void ShowPanel();
    /// Unlike the close button, this is not reported.
    void HidePanel();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void RefreshRedBadge();

    MissionMenuDelegates delegates;
};

}  // namespace Velmora
