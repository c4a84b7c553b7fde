/*
 * Checks upgrade prices and values, the level cap with its saved records, and the coin in which an
 * upgrade is paid. An UpgradeStatus derives all its numbers from a type, a level and a floor
 * index. The type in turn delegates to a calculation, which the helper below holds as a member.
 */
#include <gtest/gtest.h>

#include "model/definitions/floor_group.h"
#include "model/economy/currency_definition.h"
#include "model/economy/upgrade_calculation.h"
#include "model/economy/upgrade_type.h"
#include "model/game_event.h"
#include "model/save/floor_save_data.h"

namespace Velmora {
namespace {

// The calculation pointer refers to the member of the same object, so a copy would still use the
// formula of the original.
template <class Formula>
struct Upgrade : UpgradeType {
    Formula formula;

    Upgrade(int price, int value) {
        id = "Kind";
        calculation = &formula;
        initCoinPrice = price;
        initValue = value;
    }
};

TEST(Upgrade, PricesRoundDownBySizeAndSaturate) {
    // Fractions go down even below zero: -80.5 becomes -81. From 1000 on, prices drop to full
    // hundreds, as 2320 to 2300, and in the millions to full hundred thousands.
    const std::pair<float, int> cases[] = {{-80.5f, -81},     {999.9f, 999},        {1000, 1000},
                                           {2320, 2300},      {1e6f, 1000000},      {1234567, 1200000},
                                           {3e9f, INT32_MAX}, {INFINITY, INT32_MAX}};
    for (auto [raw, price] : cases) EXPECT_EQ(UpgradeCalculation::RoundToHundredsOrHundredThousands(raw), price) << raw;
}

TEST(Upgrade, EachFormulaGivesItsPriceAndValues) {
    Upgrade<UpgradeCalculation_PlayerPickaxe> pickaxe{500, 100};
    Upgrade<UpgradeCalculation_PlayerCapacity> capacity{500, 10};
    // The initial value of 7 shows up nowhere in the results: the miner count equals the level.
    Upgrade<UpgradeCalculation_MinerCount> miners{100, 7};
    const struct {
        UpgradeType* type;
        int level, floorIndex, price;
        float value, nextValue;
    } cases[] = {
        {&pickaxe, 2, 0, 439, 124, 137},  // a whole-number exponent would give 320
        {&pickaxe, 15, 2, 2300, 479, 532}, {&capacity, 0, 0, 320, 20, 30}, {&capacity, 3, 0, 509, 40, 43},
        {&miners, 0, 0, 20, 0, 1},         {&miners, 3, 2, 1803, 3, 4},    {&miners, 200, 3, INT32_MAX, 200, 201},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.price);
        const UpgradeStatus status{expected.type, expected.level, expected.floorIndex};
        EXPECT_EQ(status.nextUpgradeCoinPrice, expected.price);
        EXPECT_EQ(status.currentUpgradeValue, expected.value);
        EXPECT_EQ(status.nextUpgradeValue, expected.nextValue);
    }
}

TEST(Upgrade, LevelsAreSavedAndStopAtTheFloorsCap) {
    Upgrade<UpgradeCalculation_MinerPickaxe> type{500, 100};
    RecordList<UpgradeSaveData> saved{std::make_shared<UpgradeSaveData>("Other")};
    int bought = 0;

    UpgradeStatus status{&type, 28, 1};
    // The cap at floor index 1 is 30, so two of the four presses raise level 28 and the other two
    // do nothing, not even run the callback.
    for (int press = 0; press < 4; ++press) status.Upgrade(saved, 1, [&] { ++bought; });
    EXPECT_EQ(bought, 2);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]->level, 0);
    // The list had no entry for this type, so one was appended, and the record of "Other" stayed
    // as it was.
    EXPECT_EQ(saved[1]->level, 30);

    // A level already above the cap of a lower floor is neither raised nor cut back.
    UpgradeStatus backOnFirstFloor{&type, 30, 0};
    backOnFirstFloor.Upgrade(saved, 0);
    EXPECT_EQ(backOnFirstFloor.level, 30);
    EXPECT_EQ(UpgradeStatus(&type, 0, 3).maxLevelAtThisFloor, 50);
}

TEST(Upgrade, IsPaidInTheCoinOfTheFloorGroup) {
    Upgrade<UpgradeCalculation_PlayerPickaxe> type{500, 100};
    CurrencyDefinition coin;
    FloorGroup group;
    group.coinCurrency = &coin;
    GameEvent hub;
    hub.onHasCurrencyCount.Add(
        [&](Ref<CurrencyDefinition> asked, int count) { return asked == &coin && count <= 320; });
    // Without a floor group there is no coin to ask for, so the answer is no whatever the price.
    EXPECT_FALSE(UpgradeStatus(&type, 0, 0).CheckGreaterRequire(hub));

    hub.getCurrentFloorGroup.Add([&] { return &group; });
    EXPECT_TRUE(UpgradeStatus(&type, 0, 0).CheckGreaterRequire(hub));
    // One level up the price exceeds the 320 that the handler grants.
    EXPECT_FALSE(UpgradeStatus(&type, 1, 0).CheckGreaterRequire(hub));
}

}  // namespace
}  // namespace Velmora
