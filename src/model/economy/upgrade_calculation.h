// The formulas that turn an upgrade's level into a price and a value. All of them work in single precision, and a price
// too large for an int saturates.
#pragma once

#include "engine/assets/asset.h"

namespace Velmora {

struct UpgradeCalculation : Asset {
    /// The price of reaching `level`. `floorIndex` counts from 0 within the floor group.
    virtual int CalculateCoinPrice(int initialCoinPrice, int level, int floorIndex, int countPerFloor) const = 0;
    virtual float CalculateUpgradeValue(float initialUpgradeValue, int level) const = 0;

    /// Rounds down: to hundreds above a thousand, and to hundred thousands above a million.
    static int RoundToHundredsOrHundredThousands(float value);
};

/// The value is the number of miners, and each floor of a group makes them dearer.
struct UpgradeCalculation_MinerCount : UpgradeCalculation {
    float coinRatio = 1.15f;
    int coinOffset = -80;
    float coinInflation = 5;

    int CalculateCoinPrice(int initialCoinPrice, int level, int floorIndex, int countPerFloor) const override;
    float CalculateUpgradeValue(float initialUpgradeValue, int level) const override;
    void Describe(Fields& fields) override;
};

/// The price grows `coinRatio` times over one floor's levels, and the value `ugradeValueRatio` times a level.
struct UpgradeCalculation_PlayerPickaxe : UpgradeCalculation {
    float coinRatio = 5;
    int coinOffset = -180;
    float ugradeValueRatio = 1.11f;
    int upgradeValueOffset = 0;

    int CalculateCoinPrice(int initialCoinPrice, int level, int floorIndex, int countPerFloor) const override;
    float CalculateUpgradeValue(float initialUpgradeValue, int level) const override;
    void Describe(Fields& fields) override;
};

struct UpgradeCalculation_MinerPickaxe : UpgradeCalculation_PlayerPickaxe {};

/// Priced like a pickaxe, but `ugradeValueRatio` is the exponent of the level, so the gains flatten out.
struct UpgradeCalculation_PlayerCapacity : UpgradeCalculation_PlayerPickaxe {
    UpgradeCalculation_PlayerCapacity();

    float CalculateUpgradeValue(float initialUpgradeValue, int level) const override;
};

}  // namespace Velmora
