// Runs the counters of quests and missions: starts one on request, adds up what it reports and stops it at the goal.
// It saves only the current quest's progress; missions are saved by their owner.
#pragma once

#include <memory>

#include "systems/framework/game_system.h"

namespace Velmora {

class SaveData;
struct QuestSaveData;

class MissionCountSystem final : public AGameSystem {
public:
    MissionCountSystem(Ref<SaveData> saveData, std::shared_ptr<QuestSaveData> questSaveData);

    void SetupEvents() override;

private:
    friend class AHubMissionCounter;

    void OnStartedMissionCount(Ref<AMissionDefinition> mission, std::shared_ptr<AMissionSaveData> progress);
    void OnMissionProgressed(Ref<AMissionDefinition> mission, int increment);
    void OnEndedMissionCount(Ref<AMissionDefinition> mission);
    /// The working record of a mission that is being counted, or null.
    std::shared_ptr<AMissionSaveData> FindProgress(const std::string& missionID) const;

    Ref<SaveData> saveData;
    std::shared_ptr<QuestSaveData> questSaveData;
};

}  // namespace Velmora
