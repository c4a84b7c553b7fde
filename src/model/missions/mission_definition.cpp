/*
 * Builds mission progress records, describes and checks authored missions, and shows or pays lists
 * of rewards, whether or not a list belongs to a mission.
 */
#include "model/missions/mission_definition.h"

namespace Velmora {

std::shared_ptr<AMissionSaveData> AMissionDefinition::MakeProgress(int progress) const {
    // Reaching the goal exactly is enough: with a goal of 5, progress of 5 or 7 gives a completed
    // record, and the 7 is kept uncapped.
    return std::make_shared<AMissionSaveData>(AMissionSaveData{id, progress >= goalCount, progress});
}

void AMissionDefinition::Describe(Fields& fields) {
    fields("id", id)("description", description)("goalCount", goalCount)("icon", icon);
    fields("missionCountTypeAttribute", missionCountTypeAttribute)("rewards", rewards);
}

void AMissionDefinition::Validate(std::vector<std::string>& problems) {
    if (id.empty()) problems.push_back("A mission needs an id.");
    if (!missionCountTypeAttribute) problems.push_back("A mission needs a counter.");
}

ShownReward FirstReward(const std::vector<Union<ARewardItemAttribute>>& rewards, const GameEvent& gameEvent) {
    // Only the front entry counts: if it is empty the result is blank, even when a later entry is
    // filled.
    if (rewards.empty() || !rewards.front()) return {};
    return {rewards.front()->GetSprite(&gameEvent), rewards.front()->getAmount};
}

void ApplyRewards(const std::vector<Union<ARewardItemAttribute>>& rewards, GameEvent& gameEvent) {
    for (const auto& reward : rewards)
        if (reward) reward->ApplyReward(gameEvent);
}

}  // namespace Velmora
