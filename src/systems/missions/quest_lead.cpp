#include "systems/missions/quest_lead.h"

#include <algorithm>

#include "systems/missions/mission_counters.h"

namespace Velmora {
namespace {

template <class Counter>
bool Is(const AMissionCountTypeAttribute* counter) {
    return dynamic_cast<const Counter*>(counter) != nullptr;
}

}  // namespace

std::optional<Place> PlaceToGo(const AMissionCountTypeAttribute* counter, int remaining, const Holding& holding) {
    // A full pack picks nothing up, whatever the quest asks for.
    if (holding.isPackFull && holding.fuel > 0 && holding.fuelLacking > 0) return Place::Drill;
    if (holding.isPackFull && holding.orePieces > 0) return Place::Lift;
    // Once the chain is over, as on an area's last floor, whose gate no quest counts, the way on is all there is to do.
    if (!counter) return holding.isGateOpen ? std::optional(Place::Gate) : std::nullopt;
    if (remaining <= 0) return {};

    const bool isDelivery = Is<MissionCount_DeliverCoal>(counter);
    // A clear floor counts once the player takes its gate, which shows only a while after the drill is full.
    if (Is<MissionCount_FloorClear>(counter) && holding.isGateOpen) return Place::Gate;
    if (isDelivery || Is<MissionCount_FloorClear>(counter)) {
        const int wanted = isDelivery ? std::min(remaining, holding.fuelLacking) : holding.fuelLacking;
        if (holding.fuel > 0 && wanted > 0 && holding.fuel >= wanted) return Place::Drill;
        return {};
    }
    if (Is<MissionCount_SellDropItem>(counter))
        return holding.orePieces >= remaining ? std::optional(Place::Lift) : std::nullopt;
    // Ore in hand pays for a purchase, and the lift stands by the workshop and the tent. Without the coins there is
    // nothing to do at either but wait.
    const bool isPurchase = Is<MissionCount_Upgrade>(counter) || Is<MissionCount_AddMinion>(counter);
    if (isPurchase && holding.orePieces > 0) return Place::Lift;
    if (isPurchase && !holding.canAfford) return {};
    if (Is<MissionCount_Upgrade>(counter)) return Place::Workshop;
    if (Is<MissionCount_AddMinion>(counter)) return Place::Tent;
    return {};
}

}  // namespace Velmora
