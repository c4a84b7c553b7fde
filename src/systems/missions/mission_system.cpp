/*
 * Keeps the saved records of the two sets in step with the running counters. The set-up stops the
 * counters, then renews or resumes each set that has a catalogue, and the start signals it raises
 * make `MissionCountSystem` count. Reports come back over the hub to both systems; here they go
 * into the saved records, from which claims are paid and later counts resumed. `OnUpdate` runs the
 * set-up again when the day turns.
 */
#include "systems/missions/mission_system.h"

#include "engine/time.h"
#include "model/definitions/free_notification.h"
#include "model/missions/mission_calendar.h"
#include "model/missions/mission_counter.h"
#include "model/missions/mission_listing.h"
#include "model/missions/tutorial_quest_definition.h"
#include "model/resources_data.h"
#include "services/notifications/local_notification_utility.h"

namespace Velmora {

namespace {
// Searches by id go in this order and stop at the first match, so a daily record is taken before a
// weekly one with the same id.
constexpr MissionType missionTypes[] = {MissionType::Daily, MissionType::Weekly};
}

MissionSystem::MissionSystem(std::shared_ptr<MissionsSaveData> missionSaveData,
                             Ref<LocalNotificationUtility> localNotificationUtility)
    : missionSaveData(std::move(missionSaveData)), localNotificationUtility(localNotificationUtility) {}

void MissionSystem::SetupEvents() {
    gameEvent->onMissionProgressed.Add(this, &MissionSystem::OnMissionProgressed);
    gameEvent->GetDailyMissionSaveData.Set(this, [this] { return GetSet(MissionType::Daily); });
    gameEvent->GetWeeklyMissionSaveData.Set(this, [this] { return GetSet(MissionType::Weekly); });
    gameEvent->onApplyMissionReward.Set(this, &MissionSystem::ApplyMissionReward);
    gameEvent->onApplyMissionCompletionistReward.Set(this, &MissionSystem::ApplyCompletionistReward);
    gameEvent->onForceClearDailyMission.Add(this, [this] { ClearAnyMission(MissionType::Daily); });
    gameEvent->onForceClearAnyWeeklyMission.Add(this, [this] { ClearAnyMission(MissionType::Weekly); });
    gameEvent->onInitializeMissions.Add(this, &MissionSystem::SystemSetupBeforeStart);
}

void MissionSystem::SystemSetupBeforeStart() {
    using namespace MissionCalendar;
    // Read once, so that the tests, the stamp and the reminder agree even if midnight passes
    // meanwhile.
    const DateTime now = Time::Now();
    const DateTime last = missionSaveData->lastResetTime.ToDateTime(now);

    // Starting a mission does not look for a counter that it already has; without this, a second
    // set-up would count everything twice.
    StopCounters();
    for (const MissionType type : missionTypes) {
        if (!GetSet(type).implementations) continue;
        const DateTime due = type == MissionType::Daily ? NextDailyReset(last) : NextWeeklyReset(last);
        // A set without records is renewed even when none is due, as there is nothing to resume.
        if (RecordsOf(type).empty() || now >= due)
            RenewSet(type);
        else
            ResumeSet(type);
    }
    // Stamped only now, since the login counters compare today with the previous set-up.
    missionSaveData->lastResetTime = DateTimeRaw{now};

    if (const auto reminder = Tuning().renewWeeklyMissionNotification; reminder && localNotificationUtility)
        localNotificationUtility->SetFreeNotification(reminder->identifier, reminder->title, reminder->message,
                                                      NextWeeklyReset(now) - now);
}

void MissionSystem::OnUpdate(float) {
    const DateTime now = Time::Now();
    // Many updates can fall within that second. The set-up stamps today's date, so the comparison
    // of dates lets only the first of them through.
    if (MissionCalendar::IsFirstSecondOfDay(now) && missionSaveData->lastResetTime.ToDateTime(now).Date() != now.Date())
        SystemSetupBeforeStart();
}

// Returns the saved list itself, not a copy: what callers change in it changes the save.
RecordList<MissionSaveData>& MissionSystem::RecordsOf(MissionType type) const {
    return type == MissionType::Daily ? missionSaveData->daily : missionSaveData->weekly;
}

bool& MissionSystem::CompletionFlagOf(MissionType type) const {
    return type == MissionType::Daily ? missionSaveData->hasGotDailyCompletionistReward
                                      : missionSaveData->hasGotWeeklyCompletionistReward;
}

MissionSet MissionSystem::GetSet(MissionType type) const {
    if (type == MissionType::Daily)
        return {RecordsOf(type), CompletionFlagOf(type), Tuning().dailyMissionImplementations};
    return {RecordsOf(type), CompletionFlagOf(type), Tuning().weeklyMissionImplementations};
}

void MissionSystem::StopCounters() {
    // Loops over a copy, since ending a mission erases it from the list in `gameStat`. Tutorial
    // quests are passed over and go on counting.
    for (const auto running = gameStat->missionInstances; const auto& instance : running)
        if (!instance->missionDefinition.As<TutorialQuestDefinition>())
            gameEvent->onEndedMissionCount(instance->missionDefinition);
}

void MissionSystem::RenewSet(MissionType type) {
    const auto catalogue = GetSet(type).implementations;
    auto missions = catalogue->GetRandomMissions();
    missions.insert(missions.end(), catalogue->fixedMissions.begin(), catalogue->fixedMissions.end());

    CompletionFlagOf(type) = false;
    RecordsOf(type).clear();
    for (const auto& mission : missions) {
        // The record must be there before the start signal: the login counter looks itself up
        // among the records, and a head start reported during the start is added to this one.
        RecordsOf(type).push_back(std::make_shared<MissionSaveData>(mission->id));
        gameEvent->onStartedMissionCount(mission, mission->MakeProgress(0));
    }
}

void MissionSystem::ResumeSet(MissionType type) {
    const MissionSet set = GetSet(type);
    for (const auto& record : set.missions) {
        const auto mission = set.implementations->GetMissionDefinition(record->id);
        // The working record begins at the saved progress, so both go on from the same number: 3
        // of 5 resumes at 3. A mission that is claimed, has reached its goal or is no longer found
        // in the catalogue gets no counter.
        if (mission && !record->hasGot && record->progress < mission->goalCount)
            gameEvent->onStartedMissionCount(mission, mission->MakeProgress(record->progress));
    }
}

// Hears the same signal as `MissionCountSystem`, which adds to the working record while this adds
// to the saved one. A mission without a record in either set, such as a quest's, changes nothing
// here.
void MissionSystem::OnMissionProgressed(Ref<AMissionDefinition> mission, int increment) {
    if (!mission) return;
    for (const MissionType type : missionTypes)
        for (const auto& record : RecordsOf(type)) {
            if (record->id != mission->id) continue;
            record->progress = SaturatingAdd(record->progress, increment);
            if (record->progress >= mission->goalCount) gameEvent->onShowRedBadgeMissionButton();
            return;
        }
}

void MissionSystem::ApplyMissionReward(const std::string& id) {
    for (const MissionType type : missionTypes)
        for (const ListedMission& mission : ListMissions(GetSet(type))) {
            if (mission.record->id != id) continue;
            if (!mission.IsClaimable()) return;
            // Set before the rewards go out, so whatever reads the record while they are paid
            // finds the claim already made.
            mission.record->hasGot = true;
            ApplyRewards(mission.definition->rewards, *gameEvent);
            gameEvent->onByteBrewEventMissionCleared(mission.definition);
            return;
        }
}

void MissionSystem::ApplyCompletionistReward(MissionType type) {
    const MissionSet set = GetSet(type);
    if (!IsCompletionistRewardClaimable(set)) return;
    // Stays set until `RenewSet` clears it, so the reward is paid once for a set.
    CompletionFlagOf(type) = true;
    ApplyRewards(set.implementations->allCompleteRewards, *gameEvent);
    gameEvent->onByteBrewEventMissionCompletionistCleared(type);
}

void MissionSystem::ClearAnyMission(MissionType type) {
    // Takes the first unfinished mission and adds just what it lacks: at 4 of 10, that is 6. A set
    // with none unfinished is left as it is.
    for (const ListedMission& mission : ListMissions(GetSet(type)))
        if (!mission.IsComplete())
            return OnMissionProgressed(mission.definition, mission.definition->goalCount - mission.record->progress);
}

}  // namespace Velmora
