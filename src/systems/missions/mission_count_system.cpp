/*
 * Gives a started mission its own copy of its counter and keeps the two together with a working
 * record in `gameStat->missionInstances`. What the counter reports comes back through the hub and
 * is added to that record. At the goal the end signal is raised, which drops the instance and
 * unhooks the counter.
 */
#include "systems/missions/mission_count_system.h"

#include <algorithm>

#include "model/missions/mission_counter.h"
#include "model/missions/mission_definition.h"
#include "model/save/floor_save_data.h"
#include "save/save_data.h"

namespace Velmora {

MissionCountSystem::MissionCountSystem(Ref<SaveData> saveData, std::shared_ptr<QuestSaveData> questSaveData)
    : saveData(saveData), questSaveData(std::move(questSaveData)) {}

void MissionCountSystem::SetupEvents() {
    gameEvent->onStartedMissionCount.Add(this, &MissionCountSystem::OnStartedMissionCount);
    gameEvent->onMissionProgressed.Add(this, &MissionCountSystem::OnMissionProgressed);
    gameEvent->onEndedMissionCount.Add(this, &MissionCountSystem::OnEndedMissionCount);
}

void MissionCountSystem::OnStartedMissionCount(Ref<AMissionDefinition> mission,
                                               std::shared_ptr<AMissionSaveData> progress) {
    // Held here too, since a head start can end the mission and drop its instance.
    const auto counter = mission->missionCountTypeAttribute->CreateCopy();
    // Listed before the counter is set up: a head start is reported from within `SetCountEvent`,
    // and `FindProgress` would find no record for it otherwise.
    gameStat->missionInstances.push_back(
        std::make_shared<MissionInstance>(MissionInstance{mission, std::move(progress), counter}));
    // `SetCountEvent` reaches the hub through `system` and reports under `targetDefinition`, so
    // both come first.
    counter->system = this;
    counter->targetDefinition = mission;
    counter->SetCountEvent(*saveData);
    counter->OnStartedMissionCount(this);
}

void MissionCountSystem::OnMissionProgressed(Ref<AMissionDefinition> mission, int increment) {
    const auto progress = FindProgress(mission->id);
    if (!progress || progress->isCompleted) return;

    // Progress is not cut at the goal: 4 and a report of 3 towards 5 make 7.
    progress->progressCount = SaturatingAdd(progress->progressCount, increment);
    progress->isCompleted = progress->progressCount >= mission->goalCount;
    if (questSaveData->currentQuestID == progress->id) {
        questSaveData->currentQuestProgress = SaturatingAdd(questSaveData->currentQuestProgress, increment);
        gameEvent->onUpdateQuestUI(mission, progress);
    }
    // Comes last, after the quest's saved progress and its display have the final count, since the
    // end drops the instance.
    if (progress->isCompleted) gameEvent->onEndedMissionCount(mission);
}

void MissionCountSystem::OnEndedMissionCount(Ref<AMissionDefinition> mission) {
    auto& instances = gameStat->missionInstances;
    const auto found = std::find_if(instances.begin(), instances.end(),
                                    [&](const auto& instance) { return instance->missionDefinition == mission; });
    if (found == instances.end()) return;
    // Keeps the counter alive past the erase, for `DeleteCountEvent` to run on.
    const auto counter = (*found)->countTypeAttributeInstance;
    instances.erase(found);
    counter->DeleteCountEvent();
}

std::shared_ptr<AMissionSaveData> MissionCountSystem::FindProgress(const std::string& missionID) const {
    for (const auto& instance : gameStat->missionInstances)
        if (instance->missionDefinition->id == missionID) return instance->missionSaveData;
    return nullptr;
}

}  // namespace Velmora
