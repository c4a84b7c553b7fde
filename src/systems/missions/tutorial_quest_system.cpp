/*
 * Runs a floor's quest chain from the saved quest ID and progress. Setting up a quest shows it and
 * starts its count; the end of the count comes back as an event, which starts the clearing
 * routine. That routine pays the reward, waits, and sets up the next quest until the chain runs
 * out. Leaving the floor pays a quest that is still being cleared. The chain arrives by event and
 * has to be there before setup, which otherwise does nothing.
 */
#include "systems/missions/tutorial_quest_system.h"

#include <algorithm>

#include "model/missions/tutorial_quest_definition.h"
#include "model/resources_data.h"
#include "model/save/floor_save_data.h"
#include "services/ads/advertizement_utility.h"
#include "systems/framework/tween_system.h"

namespace Velmora {

TutorialQuestSystem::TutorialQuestSystem(std::shared_ptr<QuestSaveData> saveData,
                                         std::shared_ptr<FloorGroupListSaveData> floorSaveData,
                                         Ref<AdvertizementUtility> advertizementUtility)
    : saveData(std::move(saveData)),
      floorSaveData(std::move(floorSaveData)),
      advertizementUtility(advertizementUtility) {}

void TutorialQuestSystem::SetupEvents() {
    gameEvent->onEndedMissionCount.Add(this, &TutorialQuestSystem::ClearQuestAndCheckNext);
    gameEvent->onSetCurrentQuestImplementations.Add(
        this, [this](Ref<FloorQuestImplementations> chain) { currentQuestImplementations = chain; });
    gameEvent->getCurrentQuestImplementations.Add(this, [this] { return currentQuestImplementations; });
    gameEvent->onIsClearQuest.Add(this, &TutorialQuestSystem::IsQuestClear);
    gameEvent->onDebugEnforceQuestClear.Add(this, &TutorialQuestSystem::EnforceQuestClear);
    gameEvent->onCallCheckQuestClear.Add(this, &TutorialQuestSystem::CheckQuestClear);

    // Takes whatever arguments each of the three events passes, so one handler serves them all.
    const auto onLeaving = [this](const auto&...) { OnLeavingFloor(); };
    gameEvent->onNextFloor.Add(this, onLeaving);
    gameEvent->onChangeFloor.Add(this, onLeaving);
    gameEvent->onLevelUpFloorGroup.Add(this, onLeaving);
}

void TutorialQuestSystem::SetupTutorialQuests() {
    if (!currentQuestImplementations) return;
    if (advertizementUtility)
        advertizementUtility->SetQuest(currentQuestImplementations, CurrentQuestIndex(), IsFirstFloor());
    // A paid quest can still be the current one: the game was left between the payment and the
    // move to the next quest, or the chain is finished. Starting it again would show a quest that
    // is already done.
    if (const auto quest = GetCurrentQuest(); IsPaid(quest))
        CheckNextQuest(quest);
    else
        SetupCurrentQuest();
}

// Resumes from the saved progress, so it serves both a fresh quest and one that was begun in an
// earlier session. If that progress already meets the goal, the quest is cleared at once and no
// count is started.
void TutorialQuestSystem::SetupCurrentQuest() {
    const auto quest = GetCurrentQuest();
    saveData->currentQuestID = quest->id;
    for (const auto& response : quest->actOnStarted) response->OnTutorialQuestStarted(quest, *gameEvent);

    const auto progress = quest->MakeProgress(saveData->currentQuestProgress);
    gameEvent->onShowQuestUI(quest, progress);
    gameEvent->onUpdateQuestUI(quest, progress);
    if (progress->isCompleted)
        ClearQuestAndCheckNext(quest);
    else
        gameEvent->onStartedMissionCount(quest, progress);
}

// Missions that are not tutorial quests arrive through the same event and are ignored here.
void TutorialQuestSystem::ClearQuestAndCheckNext(Ref<AMissionDefinition> mission) {
    const auto quest = mission.As<TutorialQuestDefinition>();
    if (!quest || !currentQuestImplementations) return;

    clearingQuest = quest;
    gameEvent->onVibrate(HapticsType::Medium);
    gameEvent->onClearQuestUI(quest, quest->MakeProgress(saveData->currentQuestProgress));
    gameEvent->PlayFlatSE(Tuning().questClearSoundClip, true);
    gameEvent->onTryShowMissionButton(currentQuestImplementations->IndexOf(quest));
    // The responses that were told of the start are also told of the end, so one object can undo
    // what it set up.
    for (const auto& response : quest->actOnStarted) response->OnTutorialQuestEnded(quest, *gameEvent);
    // Once the floor is being left the routine below may not get to its payment, so the reward is
    // paid first. The routine's own payment then finds the quest paid and does nothing.
    if (isLeavingFloor) ApplyReward(quest);
    StartSequence(ClearQuestIE(quest));
}

Routine TutorialQuestSystem::ClearQuestIE(Ref<TutorialQuestDefinition> quest) {
    // The reward's icons fly for a second; the bar then rests for another.
    co_await TweenSystem::WaitTime(1);
    ApplyReward(quest);
    co_await TweenSystem::WaitTime(1);
    // Has to come before the next quest is set up. That quest may be complete already and would
    // then set this field itself, and a reset afterwards would wipe it.
    clearingQuest = nullptr;
    CheckNextQuest(quest);
}

// May be called more than once for a quest: the ID in the cleared list lets only the first call
// pay. Both the clearing routine and the leaving handler rely on this.
void TutorialQuestSystem::ApplyReward(Ref<TutorialQuestDefinition> quest) {
    if (IsPaid(quest)) return;
    saveData->clearedQuestIDs.push_back(quest->id);
    ApplyRewards(quest->rewards, *gameEvent);
    gameEvent->onByteBrewEventQuestCleared(quest);
}

// Past the last quest the saved ID stays as it is, so the next start finds a paid quest, comes
// here again and hides the bar.
void TutorialQuestSystem::CheckNextQuest(Ref<TutorialQuestDefinition> quest) {
    const auto& quests = currentQuestImplementations->questLists;
    const int next = currentQuestImplementations->IndexOf(quest) + 1;
    if (next >= std::ssize(quests)) return gameEvent->onHideQuestUI();
    saveData->currentQuestID = quests[next]->id;
    // Progress belongs to the current quest alone and has to be zeroed before setup reads it.
    saveData->currentQuestProgress = 0;
    SetupCurrentQuest();
}

// The player may never come back to this floor, so nothing is left owing.
void TutorialQuestSystem::OnLeavingFloor() {
    isLeavingFloor = true;
    if (clearingQuest) ApplyReward(clearingQuest);
}

// Ends the count through the same event as a real finish, so the usual clearing follows. It does
// nothing while a clear is running or when the current quest is paid.
void TutorialQuestSystem::EnforceQuestClear() {
    if (!currentQuestImplementations || clearingQuest) return;
    const auto quest = GetCurrentQuest();
    if (IsPaid(quest)) return;
    // Raises the progress but never lowers it: with a goal of 10, 3 becomes 10 and 12 stays 12.
    saveData->currentQuestProgress = std::max(saveData->currentQuestProgress, quest->goalCount);
    gameEvent->onEndedMissionCount(quest);
}

void TutorialQuestSystem::CheckQuestClear() {
    if (!currentQuestImplementations) return;
    const int index = CurrentQuestIndex();
    if (advertizementUtility) advertizementUtility->SetQuest(currentQuestImplementations, index, IsFirstFloor());
    gameEvent->onCheckQuestClear(currentQuestImplementations, index, IsFirstFloor());
}

bool TutorialQuestSystem::IsQuestClear(Ref<TutorialQuestDefinition> quest) const {
    return !currentQuestImplementations || CurrentQuestIndex() >= currentQuestImplementations->IndexOf(quest);
}

// Expects a chain with at least one quest, since callers use the result as an index. An ID that is
// not found gives `count`, which marks a miss.
int TutorialQuestSystem::CurrentQuestIndex() const {
    const auto& quests = currentQuestImplementations->questLists;
    const int count = static_cast<int>(quests.size());
    const auto indexOf = [&](const std::string& id) {
        const auto found = std::find_if(quests.begin(), quests.end(), [&](auto quest) { return quest->id == id; });
        return static_cast<int>(found - quests.begin());
    };

    if (const int index = indexOf(saveData->currentQuestID); index < count) return index;
    // The chain has changed since the save: go on after the last cleared quest that it still has.
    for (auto id = saveData->clearedQuestIDs.rbegin(); id != saveData->clearedQuestIDs.rend(); ++id)
        if (const int index = indexOf(*id); index < count) return std::min(index + 1, count - 1);
    return 0;
}

Ref<TutorialQuestDefinition> TutorialQuestSystem::GetCurrentQuest() const {
    return currentQuestImplementations->questLists[CurrentQuestIndex()];
}

bool TutorialQuestSystem::IsPaid(Ref<TutorialQuestDefinition> quest) const {
    const auto& cleared = saveData->clearedQuestIDs;
    return std::find(cleared.begin(), cleared.end(), quest->id) != cleared.end();
}

bool TutorialQuestSystem::IsFirstFloor() const {
    const auto& groups = floorSaveData->floorGroups;
    // The empty checks come first because `front` must not be called on an empty list.
    return !groups.empty() && !groups.front()->floors.empty() &&
           groups.front()->floors.front()->id == floorSaveData->currentFloorID;
}

}  // namespace Velmora
