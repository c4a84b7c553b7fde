// Leads the player through the floor's chain of quests, one at a time, and tells other systems how far it has come.
// A quest enters the saved list of cleared ones in the same step as its reward is paid. So whenever the game is left,
// the save tells whether a finished quest is still owed.
#pragma once

#include <memory>

#include "systems/framework/game_system.h"

namespace Velmora {

class AdvertizementUtility;
struct FloorGroupListSaveData;
struct QuestSaveData;

class TutorialQuestSystem final : public AGameSystem {
public:
    TutorialQuestSystem(std::shared_ptr<QuestSaveData> saveData, std::shared_ptr<FloorGroupListSaveData> floorSaveData,
                        Ref<AdvertizementUtility> advertizementUtility);

    void SetupEvents() override;
    void SystemSetupBeforeStart() override { SetupTutorialQuests(); }

private:
    void SetupTutorialQuests();
    void SetupCurrentQuest();
    void ClearQuestAndCheckNext(Ref<AMissionDefinition> mission);
    Routine ClearQuestIE(Ref<TutorialQuestDefinition> quest);
    void ApplyReward(Ref<TutorialQuestDefinition> quest);
    void CheckNextQuest(Ref<TutorialQuestDefinition> quest);
    void OnLeavingFloor();
    void EnforceQuestClear();
    void CheckQuestClear();

    bool IsQuestClear(Ref<TutorialQuestDefinition> quest) const;
    // These need a chain.
    int CurrentQuestIndex() const;
    Ref<TutorialQuestDefinition> GetCurrentQuest() const;
    bool IsPaid(Ref<TutorialQuestDefinition> quest) const;
    bool IsFirstFloor() const;

    std::shared_ptr<QuestSaveData> saveData;
    std::shared_ptr<FloorGroupListSaveData> floorSaveData;
    Ref<AdvertizementUtility> advertizementUtility;
    /// Null on a floor without quests.
    Ref<FloorQuestImplementations> currentQuestImplementations;
    /// Set from a quest's clear until the next one starts.
    Ref<TutorialQuestDefinition> clearingQuest;
    bool isLeavingFloor = false;
};

}  // namespace Velmora
