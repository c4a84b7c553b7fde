// Where a quest, or what the player carries, sends him other than to stones: a full pack goes where its load is taken,
// fuel in hand goes to the drill, ore to the lift, a purchase to where it is made, and a clear floor to its gate, also
// once no quest is left.
#pragma once

#include <optional>

#include "systems/missions/stone_need.h"

namespace Velmora {

enum class Place { Drill, Lift, Workshop, Tent, Gate };

/// Nothing when the quest is met, asks for stones first or for nothing that has a place. `counter` may be null, when
/// there is no quest: then only a full pack or an open gate leads anywhere.
std::optional<Place> PlaceToGo(const AMissionCountTypeAttribute* counter, int remaining, const Holding& holding);

}  // namespace Velmora
