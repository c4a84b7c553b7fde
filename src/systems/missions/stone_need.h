// Which stones a quest still asks the player to break. A quest that counts deliveries or sales asks for stones only
// while what the player carries falls short of it, and one that asks for a purchase while he cannot pay for it.
#pragma once

#include <optional>
#include <vector>

#include "base/object.h"
#include "model/definitions/drop_item_attribute.h"

namespace Velmora {

struct AMissionCountTypeAttribute;

struct StoneNeed {
    /// Any type when `None`.
    DropItemType type = DropItemType::None;
    /// Any kind when empty.
    std::vector<Ref<DropItemAttribute>> kinds;

    bool Takes(const DropItemAttribute& drop) const;
};

/// What the player has in hand toward a quest.
struct Holding {
    /// Of the coal that he carries.
    int fuel = 0;
    int orePieces = 0;
    /// What the drill still takes; 0 once it is full or while it takes nothing.
    int fuelLacking = 0;
    bool isPackFull = false;
    /// Whether the coins that he has pay for what the quest asks him to buy.
    bool canAfford = true;
    /// Whether the floor is clear and its gate shows the way on.
    bool isGateOpen = false;
};

/// Nothing when the quest counts something other than stones, or is covered by what is held.
std::optional<StoneNeed> StonesNeeded(const AMissionCountTypeAttribute& counter, int remaining, const Holding& holding);

}  // namespace Velmora
