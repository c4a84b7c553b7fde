/*
 * Runs the mission menu: it fills the open tab with rows, sends reward icons flying on a claim and
 * tells the delegates once the icons have had time to land. Until then the claim waits in
 * pendingClaims, and ReportClaim takes it out when its delay ends. Switching tabs or hiding the
 * panel reports the waiting claims at once, because new rows are made from the saved state and the
 * delays end with the panel. ShowUI stores the delegates before it fills a tab, and the badges are
 * asked for anew after each claim.
 */
#include "views/menus/mission_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "model/utility/animation_event_broadcaster.h"
#include "model/utility/component_utility.h"
#include "model/utility/routine_utility.h"
#include "views/hud/currency_canvases.h"
#include "views/hud/flying_currency_animator.h"
#include "views/menus/mission_rows.h"

namespace Velmora {

void MissionPanel::OnCreated() {
    for (const Ref<Button>& button : closeButtons)
        button->onClick.Add(this, [this] {
            // The button can still be hit while the panel fades, when another menu may be open.
            if (!IsShowing()) return;
            // HideUI reports the pending claims, so they are known before the close is.
            HideUI();
            OnCloseButtonClicked();
        });

    const auto wire = [this](const TabButton& tab, TabMode mode) {
        tab.button->onClick.Add(this, [this, mode, button = tab.button] { ClickTabButton(mode, button); });
        tab.redBadge->SetActive(false);
    };
    wire(dailyButton, TabMode::Daily);
    wire(weeklyButton, TabMode::Weekly);
    wire(achievementButton, TabMode::Achievement);

    allClearPanel->Self().SetActive(false);
    if (const auto broadcaster = allClearPanel->Self().Get<AnimationEventBroadcaster>())
        broadcaster->OnEvent.Add(this, [this](const std::string& name) {
            // Reads delegates when the event comes, as they are set by ShowUI and not here.
            if (name == EVENT_NAME_SE) delegates.OnPlaySE_AllClear();
        });
}

void MissionPanel::ShowUI(const MissionMenuDelegates& menuDelegates) {
    if (!panelSwitch.Show()) return;
    delegates = menuDelegates;
    // Runs even if Daily was the last tab, so that the rows are made anew; only ClickTabButton
    // skips the tab that is open.
    SwitchTabTo(TabMode::Daily);
    ShowOrHideTabRedBadges();
    // Hands over the former handle, so that reopening leaves just one clock running.
    corUpdateResetTimeTexts = RoutineUtility::RestartRoutine(this, UpdateResetTimeTextsIE(), corUpdateResetTimeTexts);
}

void MissionPanel::HideUI() {
    // Comes before the hiding, which ends the delays that would have reported these claims.
    ReportAllClaims();
    panelSwitch.Hide([this] { ClearContent(); });
}

// Switching the panel off has ended its routines, so whatever they would have put away is put away here.
void MissionPanel::ClearContent() {
    ComponentUtility::DestroyChildren(questItemPanelsParent);
    for (const Ref<SceneObject>& icon : flyingIcons) Destroy(icon);
    flyingIcons.clear();
    allClearPanel->Self().SetActive(false);
}

void MissionPanel::ClickTabButton(TabMode targetTab, Ref<Button> tabButton) {
    if (targetTab == tabMode) return;
    SwitchTabTo(targetTab);
    PlayState("switchTab");
    tabButton->Self().Get<Animator>()->Play("click", Animator::anyLayer, 0.0f);
    delegates.OnPlaySE_Click();
}

void MissionPanel::SwitchTabTo(TabMode tab) {
    // New rows come from the saved state, which must know of every claim by then.
    ReportAllClaims();
    tabMode = tab;
    // The order of TabMode has to match titles, since one number picks both the title and the
    // value of int_bg.
    const int index = static_cast<int>(tab);
    constexpr const char* titles[] = {DAILY, WEEKLY, ACHIEVEMENT};
    for (const Ref<Text>& title : titleTexts) title->text = titles[index];
    Self().Get<Animator>()->SetInteger("int_bg", index);
    UpdateResetTimeText();

    ComponentUtility::DestroyImmediateChildren(questItemPanelsParent);
    completionistPanel->Self().SetActive(tab != TabMode::Achievement);
    if (tab == TabMode::Achievement) return;
    const MissionTabData data = tab == TabMode::Daily ? delegates.GetDailyQuestData() : delegates.GetWeeklyQuestData();
    SetCompletionistPanel(data);
    for (const MissionUIData& mission : data.missions) CreateQuestItemPanel(mission);
}

void MissionPanel::ShowOrHideTabRedBadges() {
    dailyButton.redBadge->SetActive(!delegates.CanHideDailyTabRedBadge());
    weeklyButton.redBadge->SetActive(!delegates.CanHideWeeklyTabRedBadge());
    achievementButton.redBadge->SetActive(!delegates.CanHideAchievementRedBadge());
}

void MissionPanel::UpdateResetTimeText() {
    resetTimeText->Self().Parent()->SetActive(tabMode != TabMode::Achievement);
    if (tabMode == TabMode::Achievement) return;
    const auto [days, hours, minutes, seconds] =
        tabMode == TabMode::Daily ? delegates.GetResetTimeDaily() : delegates.GetResetTimeWeekly();
    // Seconds show only when less than a day is left: 1 day, 2 hours and 5 minutes give 1d 2h 5m,
    // while 3 hours, 4 minutes and 9 seconds give 3h 4m 9s.
    resetTimeText->SetText(days > 0 ? fmt::format("RESET:  {}d  {}h  {}m", days, hours, minutes)
                                    : fmt::format("RESET:  {}h  {}m  {}s", hours, minutes, seconds));
}

Routine MissionPanel::UpdateResetTimeTextsIE() {
    // The first pass writes the text at once, and the loop ends by itself after the panel stops
    // showing.
    while (IsShowing()) {
        UpdateResetTimeText();
        co_await WaitSeconds(1);
    }
}

void MissionPanel::SetCompletionistPanel(const MissionTabData& data) {
    // With a maximum of 3, counts of 3 and 5 are complete and 2 is not, which makes two. Whether a
    // reward was claimed plays no part.
    const auto completeCount = std::ranges::count_if(
        data.missions, [](const MissionUIData& mission) { return mission.currentCount >= mission.maxCount; });
    completionistPanel->SetupUI(data.completionist, static_cast<int>(completeCount),
                                [this, reward = data.completionist] {
                                    PlayState("beat");
                                    PlayAllClear();
                                    // Unlike a mission's, this claim is reported at once, and
                                    // before the badges are asked for, so that they can take it
                                    // into account.
                                    delegates.OnCompletionistPanel_GetButtonClicked(reward);
                                    ShowOrHideTabRedBadges();
                                    delegates.OnPlaySE_QuestClear();
                                });
}

void MissionPanel::PlayAllClear() {
    allClearPanel->Self().SetActive(true);
    allClearPanel->Play("show", Animator::anyLayer, 0.0f);
    const auto putAway = [this] { allClearPanel->Self().SetActive(false); };
    // A second play within the delay replaces the first timer, which would otherwise put the panel
    // away too early.
    corAllClearPanel = RoutineUtility::RestartRoutine(
        this, RoutineUtility::Delay(ALL_CLEAR_PANEL_ANIMATION_DURATION, putAway), corAllClearPanel);
}

void MissionPanel::CreateQuestItemPanel(const MissionUIData& data) {
    const auto row = Instantiate(questItemPanelTemplate, questItemPanelsParent);
    row->SetupUI(data, [this, data, row] { ClaimMission(data, row->getButton->GetSceneObject()); });
}

void MissionPanel::ClaimMission(const MissionUIData& data, Ref<Transform> button) {
    CreateFlyingRewardIcons(data.rewardIcon, data.rewardCount, button);
    PlayState("beat");
    // Queued before either branch, as both look the claim up in this list. When a tab switch or
    // HideUI has reported it already, the delayed ReportClaim finds nothing and returns.
    pendingClaims.push_back(data);
    // A panel that is already closing will not last until the icons arrive.
    if (IsShowing())
        RoutineUtility::StartDelay(this, rewardAnimationDuration, [this, id = data.id] { ReportClaim(id); });
    else
        ReportAllClaims();
    delegates.OnPlaySE_QuestClear();
}

void MissionPanel::CreateFlyingRewardIcons(Ref<Sprite> icon, int count, Ref<Transform> initialPos) {
    // The goal is tokenTargetPos if set, else the icon of a TokenCanvas found in the scenes, else
    // the button itself, so that the icons have somewhere to go.
    Ref<Transform> target = tokenTargetPos;
    if (!target) {
        const auto counter = Scenes::FindFirst<TokenCanvas>();
        target = counter ? counter->icon->GetSceneObject() : initialPos;
    }
    // The cap limits only the icons drawn; the claim keeps its full rewardCount.
    const auto icons = FlyingCurrencyAnimator::Launch(this, {.iconTemplate = rewardIconTemplate,
                                                             .sprite = icon,
                                                             .count = std::min(count, FLYING_TOKEN_MAX_COUNT),
                                                             .from = initialPos,
                                                             .to = target,
                                                             .radius = rewardInitialRadiusPos,
                                                             .duration = rewardAnimationDuration});
    // Remembered so that ClearContent can destroy icons still in flight when the panel closes.
    flyingIcons.insert(flyingIcons.end(), icons.begin(), icons.end());
}

void MissionPanel::ReportClaim(const std::string& missionID) {
    const auto claim = std::ranges::find(pendingClaims, missionID, &MissionUIData::id);
    if (claim == pendingClaims.end()) return;
    // Copied and erased before the delegate is called, so that a callback which hides the panel
    // cannot report the same claim twice.
    const MissionUIData data = *claim;
    pendingClaims.erase(claim);
    delegates.OnQuestPanel_GetButtonClicked(data);
    ShowOrHideTabRedBadges();
}

// Each pass removes the front claim, so the loop ends. The id is passed as a copy because
// ReportClaim erases the element that holds it.
void MissionPanel::ReportAllClaims() {
    while (!pendingClaims.empty()) ReportClaim(std::string{pendingClaims.front().id});
}

void MissionPanel::PlayState(const char* state) { Self().Get<Animator>()->Play(state, Animator::anyLayer, 0.0f); }

void MissionPanel::TabButton::Describe(Fields& fields) { fields("button", button)("redBadge", redBadge); }

void MissionPanel::Describe(Fields& fields) {
    panelSwitch.Describe(fields);
    fields("titleTexts", titleTexts)("closeButtons", closeButtons)("resetTimeText", resetTimeText);
    fields("completionistPanel", completionistPanel)("questItemPanelTemplate", questItemPanelTemplate);
    fields("questItemPanelsParent", questItemPanelsParent)("dailyButton", dailyButton)("weeklyButton", weeklyButton);
    fields("achievementButton", achievementButton)("rewardIconTemplate", rewardIconTemplate);
    fields("rewardInitialRadiusPos", rewardInitialRadiusPos)("rewardAnimationDuration", rewardAnimationDuration);
    fields("allClearPanel", allClearPanel)("tokenTargetPos", tokenTargetPos);
}

}  // namespace Velmora
