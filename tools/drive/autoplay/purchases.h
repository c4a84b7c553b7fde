// What coins can buy, what each thing is worth to the player, and buying it.
#pragma once

#include "drive/autoplay/turn.h"

namespace Velmora::Auto {

struct Purchase {
    /// Empty for a miner.
    std::string upgradeID;
    float price = 0;
    /// An estimate, over the rest of the area for an upgrade and over the rest of the floor for a miner.
    float secondsSaved = 0;
    /// It saves more time than digging its price takes.
    bool paysOff = false;
};

/// All that is on sale and within reach, the best for its price first.
std::vector<Purchase> ListPurchases(const Turn& turn);
Vec3 PlaceOf(const Turn& turn, const Purchase& purchase);
/// The player must be able to afford it.
void Buy(Turn& turn, const Purchase& purchase);

}  // namespace Velmora::Auto
