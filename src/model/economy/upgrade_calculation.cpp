/*
 * Turns levels into prices and values. Prices grow by a power of the level and become whole
 * numbers only in the last step, while values stay floats for the caller to round.
 */
#include "model/economy/upgrade_calculation.h"

#include "base/fields.h"

namespace Velmora {

int UpgradeCalculation::RoundToHundredsOrHundredThousands(float value) {
    // Both limits are exclusive, so exactly 1,000 still has a step of 1. 12,345 becomes 12,300,
    // and 1,234,567 becomes 1,200,000.
    const int step = value > 1'000'000 ? 100'000 : value > 1'000 ? 100 : 1;
    return SaturatingMultiply(FloorToInt(value / step), step);
}

int UpgradeCalculation_MinerCount::CalculateCoinPrice(int initialCoinPrice, int level, int floorIndex, int) const {
    // Level 1 has the exponent 0, so an initial price of 100 gives 100 - 80 = 20. The inflation
    // multiplies the offset too: the next floor asks 100.
    const float price = std::pow(coinRatio, level - 1.0f) * initialCoinPrice + coinOffset;
    return CeilToInt(price * std::pow(coinInflation, static_cast<float>(floorIndex)));
}

float UpgradeCalculation_MinerCount::CalculateUpgradeValue(float, int level) const { return static_cast<float>(level); }

void UpgradeCalculation_MinerCount::Describe(Fields& fields) {
    fields("coinRatio", coinRatio)("coinOffset", coinOffset)("coinInflation", coinInflation);
}

int UpgradeCalculation_PlayerPickaxe::CalculateCoinPrice(int initialCoinPrice, int level, int,
                                                         int countPerFloor) const {
    // `1.0f` makes this a float division, so the price climbs within a floor as well. With 15
    // levels a floor, level 16 has the exponent 1: an initial 1,000 gives 5,000 - 180 = 4,820,
    // rounded to 4,800.
    const float growth = std::pow(coinRatio, (level - 1.0f) / countPerFloor);
    return RoundToHundredsOrHundredThousands(growth * initialCoinPrice + coinOffset);
}

float UpgradeCalculation_PlayerPickaxe::CalculateUpgradeValue(float initialUpgradeValue, int level) const {
    // The exponent is the level itself, not one less as in the price, so level 1 already turns 100
    // into about 111.
    return std::pow(ugradeValueRatio, static_cast<float>(level)) * initialUpgradeValue + upgradeValueOffset;
}

void UpgradeCalculation_PlayerPickaxe::Describe(Fields& fields) {
    fields("coinRatio", coinRatio)("coinOffset", coinOffset);
    fields("ugradeValueRatio", ugradeValueRatio)("upgradeValueOffset", upgradeValueOffset);
}

UpgradeCalculation_PlayerCapacity::UpgradeCalculation_PlayerCapacity() {
    // Inherited members cannot stand in the initializer list, so their new defaults are assigned
    // here. `Describe` is inherited and still covers them.
    ugradeValueRatio = 0.6f;
    upgradeValueOffset = 20;
}

float UpgradeCalculation_PlayerCapacity::CalculateUpgradeValue(float initialUpgradeValue, int level) const {
    // Level 32 to the power 0.6 is about 8, so an initial value of 10 gives about 100.
    return std::pow(static_cast<float>(level), ugradeValueRatio) * initialUpgradeValue + upgradeValueOffset;
}

}  // namespace Velmora
