// Owns the daily and the weekly set of missions: renews them, saves their progress and pays their claims.
#pragma once

#include <memory>

#include "model/save/player_in_game_save_data.h"
#include "systems/framework/game_system.h"

namespace Velmora {

class LocalNotificationUtility;

class MissionSystem final : public AGameSystem, public IUpdateSystem {
public:
    MissionSystem(std::shared_ptr<MissionsSaveData> missionSaveData,
                  Ref<LocalNotificationUtility> localNotificationUtility);

    void SetupEvents() override;
    /// Runs again at midnight.
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

private:
    RecordList<MissionSaveData>& RecordsOf(MissionType type) const;
    bool& CompletionFlagOf(MissionType type) const;
    MissionSet GetSet(MissionType type) const;

    void StopCounters();
    void RenewSet(MissionType type);
    void ResumeSet(MissionType type);
    void OnMissionProgressed(Ref<AMissionDefinition> mission, int increment);
    void ApplyMissionReward(const std::string& id);
    void ApplyCompletionistReward(MissionType type);
    void ClearAnyMission(MissionType type);

    std::shared_ptr<MissionsSaveData> missionSaveData;
    Ref<LocalNotificationUtility> localNotificationUtility;
};

}  // namespace Velmora
