/*
 * Connects the mission canvas to the hub's events and the saved mission sets. The component is
 * caught from a spawn event, and the set-up before the start then hands the canvas callbacks
 * through which it pulls tab data, countdowns and badge states and sends claims back. No tab data
 * is kept here, so each request reads the saved sets or the clock afresh. Opening the panel blocks
 * play, and the close button and the midnight check give it back.
 */
#include "systems/ui/mission_ui_system.h"

#include <algorithm>

#include "engine/time.h"
#include "model/components/menu_components.h"
#include "model/missions/mission_calendar.h"
#include "model/missions/mission_listing.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"
#include "save/save_data_utility.h"
#include "views/menus/mission_canvas.h"
#include "views/menus/mission_panel.h"

namespace Velmora {

namespace {

// These ids also travel through the view: the completionist entry carries one out, and its claim
// handler compares it to pick the mission type.
constexpr const char* dailyID = "Daily";
constexpr const char* weeklyID = "Weekly";

// A set without implementations gives an empty tab with a default completionist entry. Of each
// reward list, just the first reward is shown.
MissionTabData GetTabData(const MissionSet& set, const char* id, const GameEvent& hub) {
    MissionTabData data;
    if (!set.implementations) return data;
    for (const auto& [record, definition] : ListMissions(set)) {
        const ShownReward reward = FirstReward(definition->rewards, hub);
        data.missions.push_back({record->id, definition->icon, definition->description, record->progress,
                                 definition->goalCount, reward.icon, reward.amount, record->hasGot});
    }
    const ShownReward reward = FirstReward(set.implementations->allCompleteRewards, hub);
    data.completionist = {id, reward.icon, reward.amount, set.implementations->allCompleteRewardGoalCount,
                          set.hasGotCompletionistReward};
    return data;
}

ResetTimeData GetResetTime(DateTime (*nextReset)(DateTime)) {
    // The clock is read once, so the reset and the time left refer to the same moment. At 22:58:30
    // with a reset at 00:00:00, 1 hour, 1 minute and 30 seconds are left.
    const DateTime now = Time::Now();
    const TimeSpan left = nextReset(now) - now;
    return {left.Days(), left.Hours(), left.Minutes(), left.Seconds()};
}

}  // namespace

MissionUISystem::MissionUISystem(std::shared_ptr<FloorGroupListSaveData> floorGroupListSaveData)
    : floorGroupListSaveData(std::move(floorGroupListSaveData)) {}

void MissionUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, [this](Ref<Entity> entity) {
        // The first entity with the component is kept, and later ones are ignored.
        if (!component) component = entity->GetComponent<MissionUIComponent>();
    });
    gameEvent->onHideMissionPanel.Add(this, [this] { component->canvas->HidePanel(); });
    gameEvent->onShowRedBadgeMissionButton.Add(this, [this] { component->canvas->ShowRedBadge(); });
    // The index counts from zero and the check wants a count, so index 10 is the eleventh cleared
    // quest and reaches the threshold of 11.
    gameEvent->onTryShowMissionButton.Add(this, [this](int clearedQuestIndex) {
        if (CanShowButton(clearedQuestIndex + 1)) component->canvas->ShowButton();
    });
}

void MissionUISystem::SystemSetupBeforeStart() {
    // A quest that was cleared during the set-up may have shown the button already.
    MissionCanvas& canvas = *component->canvas;
    // A count of 0 can't meet the threshold, which leaves the decision to the saved progress.
    canvas.SetupUI(CanShowButton(0) || canvas.IsButtonShown(), MakeDelegates());
    if (!HasClaimedEverything()) canvas.ShowRedBadge();
}

MissionMenuDelegates MissionUISystem::MakeDelegates() {
    MissionMenuDelegates menu;
    menu.OnQuestPanelShowed.Add(this, [this] {
        // Closing the others comes first, because the hidden callbacks of the settings and the
        // stone list turn play back on. The block has to follow them to last.
        gameEvent->onHideAllUIPanels();
        gameEvent->onChangePlayable(false);
        PlayClick();
    });
    menu.OnQuestPanel_CloseButtonClicked.Add(this, [this] {
        gameEvent->onChangePlayable(true);
        PlayClick();
    });

    menu.GetDailyQuestData.Add(
        this, [this] { return GetTabData(gameEvent->GetDailyMissionSaveData(), dailyID, *gameEvent); });
    menu.GetWeeklyQuestData.Add(
        this, [this] { return GetTabData(gameEvent->GetWeeklyMissionSaveData(), weeklyID, *gameEvent); });
    menu.GetResetTimeDaily.Add([] { return GetResetTime(MissionCalendar::NextDailyReset); });
    menu.GetResetTimeWeekly.Add([] { return GetResetTime(MissionCalendar::NextWeeklyReset); });

    menu.OnQuestPanel_GetButtonClicked.Add(
        this, [this](const MissionUIData& data) { gameEvent->onApplyMissionReward(data.id); });
    menu.OnCompletionistPanel_GetButtonClicked.Add(this, [this](const CompletionistUIData& data) {
        gameEvent->onApplyMissionCompletionistReward(data.id == weeklyID ? MissionType::Weekly : MissionType::Daily);
    });

    menu.CanHideRedBadge.Add(this, &MissionUISystem::HasClaimedEverything);
    menu.CanHideDailyTabRedBadge.Add(
        this, [this] { return HasClaimedAllClaimableRewards(gameEvent->GetDailyMissionSaveData()); });
    menu.CanHideWeeklyTabRedBadge.Add(
        this, [this] { return HasClaimedAllClaimableRewards(gameEvent->GetWeeklyMissionSaveData()); });
    menu.CanHideAchievementRedBadge.Add([] { return true; });

    menu.OnPlaySE_Click.Add(this, &MissionUISystem::PlayClick);
    menu.OnPlaySE_QuestClear.Add(this, [this] { gameEvent->PlayFlatSE(Tuning().questClearSoundClip, true); });
    menu.OnPlaySE_AllClear.Add(this, [this] { gameEvent->PlayFlatSE(Tuning().newStoneSoundClip, true); });
    return menu;
}

// Three things can show the button: the count passed in, the saved clears of the first group's
// first floor, or any group above level 1 or with a cleared floor. Below the threshold the list
// must hold a first group with a first floor, since at(0) throws otherwise.
bool MissionUISystem::CanShowButton(int clearedQuestCount) const {
    const auto& groups = floorGroupListSaveData->floorGroups;
    if (clearedQuestCount >= CLEAR_QUEST_COUNT_TO_SHOW_BUTTON) return true;
    if (std::ssize(groups.at(0)->floors.at(0)->quest->clearedQuestIDs) >= CLEAR_QUEST_COUNT_TO_SHOW_BUTTON) return true;
    return std::ranges::any_of(
        groups, [](const auto& group) { return group->level > 1 || SaveDataUtility::GetFloorClearCount(*group) > 0; });
}

bool MissionUISystem::HasClaimedEverything() const {
    return HasClaimedAllClaimableRewards(gameEvent->GetDailyMissionSaveData()) &&
           HasClaimedAllClaimableRewards(gameEvent->GetWeeklyMissionSaveData());
}

void MissionUISystem::CloseAtMidnight() {
    if (!component->canvas->missionPanel->IsShowing() || !MissionCalendar::IsFirstSecondOfDay(Time::Now())) return;
    component->canvas->HidePanel();
    // Hiding the canvas does not go through the close button's callback, so play is given back
    // here as well.
    gameEvent->onChangePlayable(true);
}

void MissionUISystem::PlayClick() const { gameEvent->PlayFlatSE(Tuning().UIOKSoundClip, true); }

}  // namespace Velmora
