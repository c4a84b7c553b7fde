/*
 * Turns a quest's counter and what the player holds into the stones still worth mining. An empty
 * result means that none are needed, while a StoneNeed left at its defaults takes any drop.
 */
#include "systems/missions/stone_need.h"

#include <algorithm>

#include "systems/missions/mission_counters.h"

namespace Velmora {
namespace {

template <class Counter>
const Counter* As(const AMissionCountTypeAttribute& counter) {
    // Casting a pointer gives null on a mismatch, where a reference would throw; types derived
    // from Counter match too.
    return dynamic_cast<const Counter*>(&counter);
}

}  // namespace

bool StoneNeed::Takes(const DropItemAttribute& drop) const {
    if (type != DropItemType::None && drop.dropItemType != type) return false;
    // Kinds match by identity, not by equal content.
    return kinds.empty() || std::ranges::any_of(kinds, [&](const auto& kind) { return kind == &drop; });
}

std::optional<StoneNeed> StonesNeeded(const AMissionCountTypeAttribute& counter, int remaining,
                                      const Holding& holding) {
    if (remaining <= 0) return {};
    if (const auto* stones = As<MissionCount_BrakeBlock>(counter)) return StoneNeed{.kinds = stones->dropItem};
    if (const auto* drops = As<MIssionCount_CollectDropItem>(counter)) return StoneNeed{.kinds = {drops->dropItem}};
    // Miners break whatever they are led to.
    if (As<AMinerWorkCounter>(counter)) return StoneNeed{};
    const bool isDelivery = As<MissionCount_DeliverCoal>(counter);
    if (isDelivery || As<MissionCount_FloorClear>(counter)) {
        // The drill takes no more than it lacks, and the gate counts only once it is full.
        const int fuel = isDelivery ? std::min(remaining, holding.fuelLacking) : holding.fuelLacking;
        // With 10 to deliver, 4 lacking and 3 fuel in hand, 3 < 4 asks for coal; a fourth piece,
        // or a full drill, ends the need.
        if (holding.fuel >= fuel) return {};
        return StoneNeed{.type = DropItemType::Coal};
    }
    if (As<MissionCount_SellDropItem>(counter) && holding.orePieces < remaining)
        return StoneNeed{.type = DropItemType::RareOre};
    // Coins come from ore.
    const bool isPurchase = As<MissionCount_Upgrade>(counter) || As<MissionCount_AddMinion>(counter);
    // A single piece of ore ends this need, as PlaceToGo then leads to the lift.
    if (isPurchase && !holding.canAfford && holding.orePieces == 0) return StoneNeed{.type = DropItemType::RareOre};
    return {};
}

}  // namespace Velmora
