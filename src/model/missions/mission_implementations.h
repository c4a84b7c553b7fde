// The catalogues from which the daily and the weekly set of missions are drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/missions/mission_definition.h"

namespace Velmora {

enum class MissionType { Daily, Weekly };
constexpr const char* NamesOf(MissionType) { return "Daily Weekly"; }

struct MissionImplementations : Asset {
    struct RandomMissionGroup {
        std::vector<Ref<AMissionDefinition>> missions;
        int chosenAmount = 1;

        void Describe(Fields& fields);
    };

    /// Where a saved mission is looked up to go on counting.
    std::vector<Ref<AMissionDefinition>> implementedMissions;
    std::vector<RandomMissionGroup> randomMissions;
    /// Part of every set. Only these are listed in the menu and can be claimed.
    std::vector<Ref<AMissionDefinition>> fixedMissions;
    int allCompleteRewardGoalCount = 5;
    std::vector<Union<ARewardItemAttribute>> allCompleteRewards;

    /// Draws `chosenAmount` different missions from each group.
    std::vector<Ref<AMissionDefinition>> GetRandomMissions() const;
    /// Null when `implementedMissions` has none of that id.
    Ref<AMissionDefinition> GetMissionDefinition(const std::string& id) const;

    void Describe(Fields& fields) override;
};

struct DailyMissionImplementations : MissionImplementations {};
struct WeeklyMissionImplementations : MissionImplementations {};

/// The current daily or weekly set. The records are those of the save.
struct MissionSet {
    std::vector<std::shared_ptr<MissionSaveData>> missions;
    bool hasGotCompletionistReward = false;
    Ref<MissionImplementations> implementations;
};

}  // namespace Velmora
