// The missions of a set that the menu lists, and what of them can be claimed. The menu and the payer both ask here.
#pragma once

#include "model/missions/mission_implementations.h"

namespace Velmora {

struct ListedMission {
    std::shared_ptr<MissionSaveData> record;
    Ref<AMissionDefinition> definition;

    bool IsComplete() const;
    bool IsClaimable() const;
};

/// The saved records that are among the catalogue's fixed missions, in saved order.
std::vector<ListedMission> ListMissions(const MissionSet& set);
bool IsCompletionistRewardClaimable(const MissionSet& set);
bool HasClaimedAllClaimableRewards(const MissionSet& set);

}  // namespace Velmora
