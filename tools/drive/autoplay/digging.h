// Choosing what to mine or pick up next, and doing it.
#pragma once

#include "drive/autoplay/turn.h"

namespace Velmora::Auto {

/// What the player is after.
struct Quarry {
    /// Any when `None`.
    DropItemType type = DropItemType::None;
    /// Any when empty.
    std::vector<Ref<DropItemAttribute>> only;

    bool Takes(Ref<DropItemAttribute> kind) const;
};

/// What a piece of that kind costs and brings, at the stones that the player would go to first.
struct Prospect {
    float durability = 0, haulSeconds = 0, price = 0;
};
std::optional<Prospect> ProspectFor(const Turn& turn, DropItemType type);

/// Goes for the stone or the lying piece that gives the most for the time, hauling included.
bool Gather(Turn& turn, const Quarry& quarry);
/// Breaks the stone that is soonest broken.
bool BreakAny(Turn& turn, const Quarry& quarry);
/// Breaks the stone on a square, or whatever stands before it, even with a full back.
void Break(Turn& turn, int square);
bool BlastAny(Turn& turn);
/// Opens the nearest chest, if it takes no longer than that to get there.
bool OpenChest(Turn& turn, float withinSeconds);

}  // namespace Velmora::Auto
