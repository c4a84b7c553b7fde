/*
 * Opens the mission menu from its button and brings the red badge up to date when the menu closes.
 * SetupUI stores the delegates that ShowPanel and the badge check call, so it comes before them.
 * Both ways of closing end in that check.
 */
#include "views/menus/mission_canvas.h"

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "views/menus/mission_panel.h"

namespace Velmora {

void MissionCanvas::OnCreated() {
    button->onClick.Add(this, [this] {
        button->Self().Get<Animator>()->Play("click", Animator::anyLayer, 0.0f);
        ShowPanel();
    });
    missionPanel->OnCloseButtonClicked.Add(this, [this] {
        RefreshRedBadge();
        delegates.OnQuestPanel_CloseButtonClicked();
    });
}

void MissionCanvas::SetupUI(bool showButton, const MissionMenuDelegates& menuDelegates) {
    if (showButton)
        ShowButton();
    else
        HideButton();
    delegates = menuDelegates;
}

bool MissionCanvas::IsButtonShown() const { return button->Self().IsActiveSelf(); }

void MissionCanvas::ShowButton() {
    // Keeps a button that is already shown from playing its entrance again.
    if (IsButtonShown()) return;
    button->Self().SetActive(true);
    button->Self().Get<Animator>()->Play("show");
}

void MissionCanvas::HideButton() { button->Self().SetActive(false); }

void MissionCanvas::ShowPanel() {
    delegates.OnQuestPanelShowed();
    missionPanel->ShowUI(delegates);
}

void MissionCanvas::HidePanel() {
    // HideUI reports the claims still pending, so the badge check after it can count them.
    missionPanel->HideUI();
    RefreshRedBadge();
}

void MissionCanvas::RefreshRedBadge() {
    // This only ever hides the badge; ShowRedBadge brings it up.
    if (delegates.CanHideRedBadge()) HideRedBadge();
}

void MissionCanvas::Describe(Fields& fields) {
    fields("button", button)("redBadge", redBadge)("missionPanel", missionPanel);
}

}  // namespace Velmora
