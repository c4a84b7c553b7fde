/*
 * Draws the random part of a mission set and finds definitions by id. The two work on separate
 * lists: a draw takes from `randomMissions`, while the look-up searches `implementedMissions`
 * alone. A drawn mission must therefore stand in both lists for its id to be found again later.
 */
#include "model/missions/mission_implementations.h"

#include "engine/random.h"

namespace Velmora {

void MissionImplementations::RandomMissionGroup::Describe(Fields& fields) {
    fields("missions", missions)("chosenAmount", chosenAmount);
}

std::vector<Ref<AMissionDefinition>> MissionImplementations::GetRandomMissions() const {
    std::vector<Ref<AMissionDefinition>> drawn;
    for (const RandomMissionGroup& group : randomMissions) {
        // A copy, because drawn entries are erased from it while the asset's own group must stay
        // whole.
        auto pool = group.missions;
        // Asking for 3 out of 2 gives both, in authored order and without a random draw. Past this
        // point the amount is below the pool's size, so the pool cannot run empty: drawing 2 of 5
        // takes it from 5 to 4 to 3.
        if (group.chosenAmount >= std::ssize(pool)) {
            drawn.insert(drawn.end(), pool.begin(), pool.end());
            continue;
        }
        for (int draw = 0; draw < group.chosenAmount; ++draw) {
            const auto chosen = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
            // Copied out first, since erasing invalidates the iterator.
            drawn.push_back(*chosen);
            pool.erase(chosen);
        }
    }
    return drawn;
}

Ref<AMissionDefinition> MissionImplementations::GetMissionDefinition(const std::string& id) const {
    for (const auto& mission : implementedMissions)
        if (mission->id == id) return mission;
    return nullptr;
}

void MissionImplementations::Describe(Fields& fields) {
    fields("implementedMissions", implementedMissions)("randomMissions", randomMissions);
    fields("fixedMissions", fixedMissions)("allCompleteRewardGoalCount", allCompleteRewardGoalCount);
    fields("allCompleteRewards", allCompleteRewards);
}

}  // namespace Velmora
