// A goal, what counts toward it and what it pays. Daily and weekly missions and tutorial quests are all of this kind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/selectable_reference.h"
#include "engine/assets/asset.h"
#include "model/declarations.h"
#include "model/missions/reward_item_attribute.h"

namespace Velmora {

struct AMissionCountTypeAttribute;

/// The progress of a mission while it is counted. It is a working copy, not itself part of the save.
struct AMissionSaveData {
    std::string id;
    bool isCompleted = false;
    /// May pass the goal.
    int progressCount = 0;
};

struct AMissionDefinition : Asset {
    std::string id;
    std::string description;
    int goalCount = 1;
    Ref<Sprite> icon;
    Union<AMissionCountTypeAttribute> missionCountTypeAttribute;
    /// Displays show the first.
    std::vector<Union<ARewardItemAttribute>> rewards;

    /// A working record that starts from saved progress.
    std::shared_ptr<AMissionSaveData> MakeProgress(int progress) const;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

protected:
    AMissionDefinition() = default;
};

/// A daily or weekly mission.
struct NormalMissionDefinition : AMissionDefinition {};

struct ShownReward {
    Ref<Sprite> icon;
    int amount = 0;
};

/// What a display shows of a list of rewards; nothing for an empty one.
ShownReward FirstReward(const std::vector<Union<ARewardItemAttribute>>& rewards, const GameEvent& gameEvent);

/// Pays the rewards in order, skipping empty entries.
void ApplyRewards(const std::vector<Union<ARewardItemAttribute>>& rewards, GameEvent& gameEvent);

}  // namespace Velmora
