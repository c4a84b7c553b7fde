/*
 * Joins the saved records of a set with the fixed missions of its catalogue and answers from that
 * join what can be claimed. The list is built anew at each call and shares the set's records, so
 * the answers follow the current progress and claims.
 */
#include "model/missions/mission_listing.h"

#include <algorithm>

#include "model/save/player_in_game_save_data.h"

namespace Velmora {

bool ListedMission::IsComplete() const { return record->progress >= definition->goalCount; }

bool ListedMission::IsClaimable() const { return IsComplete() && !record->hasGot; }

std::vector<ListedMission> ListMissions(const MissionSet& set) {
    std::vector<ListedMission> listed;
    if (!set.implementations) return listed;
    // Records without a fixed mission drop out here, so they do not count toward the completionist
    // reward either.
    for (const auto& record : set.missions)
        for (const auto& definition : set.implementations->fixedMissions)
            if (definition->id == record->id) listed.push_back({record, definition});
    return listed;
}

bool IsCompletionistRewardClaimable(const MissionSet& set) {
    // The catalogue is tested first because the goal count is read through it. Missions already
    // claimed still count: with a goal count of 5, four complete missions give false and five give
    // true, until the reward has been taken.
    return set.implementations && !set.hasGotCompletionistReward &&
           std::ranges::count_if(ListMissions(set), &ListedMission::IsComplete) >=
               set.implementations->allCompleteRewardGoalCount;
}

bool HasClaimedAllClaimableRewards(const MissionSet& set) {
    // Unfinished missions do not stand in the way. A set without a catalogue also gives true, as
    // nothing is listed and the completionist test fails.
    return std::ranges::none_of(ListMissions(set), &ListedMission::IsClaimable) && !IsCompletionistRewardClaimable(set);
}

}  // namespace Velmora
