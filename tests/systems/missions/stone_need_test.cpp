/*
 * Checks which stones StonesNeeded asks for, from a quest counter, the amount remaining and what
 * the player holds. The first test is a table of quests that what is carried does or does not
 * cover. The second takes the returned need and tries it on a coal and a copper drop through
 * Takes.
 */
#include "systems/missions/stone_need.h"

#include <gtest/gtest.h>

#include "systems/missions/mission_counters.h"

namespace Velmora {
namespace {

DropItemAttribute Drop(DropItemType type) {
    DropItemAttribute drop;
    drop.dropItemType = type;
    return drop;
}

TEST(StoneNeed, DeliveriesAndSalesAskForStonesOnlyBeyondWhatIsCarried) {
    const MissionCount_DeliverCoal delivery;
    const MissionCount_FloorClear gate;
    const MissionCount_SellDropItem sale;
    const MissionCount_Ads ads;
    const MissionCount_Upgrade upgrade;
    struct Case {
        const char* what;
        const AMissionCountTypeAttribute& counter;
        int remaining;
        Holding holding;
        std::optional<DropItemType> asked;
    };
    // Coal is asked for while the fuel is below both the quest and the drill's lack: 10 is short
    // of 30 and of 50, yet enough for a lack of 8. An upgrade out of reach asks for ore, but one
    // piece already in hand ends that.
    const Case cases[] = {
        {"fuel to find", delivery, 30, {.fuel = 10, .fuelLacking = 50}, DropItemType::Coal},
        {"the quest is covered", delivery, 10, {.fuel = 10, .fuelLacking = 50}, std::nullopt},
        {"the drill is nearly full", delivery, 30, {.fuel = 10, .fuelLacking = 8}, std::nullopt},
        {"the gate behind a drill that lacks fuel", gate, 1, {.fuel = 10, .fuelLacking = 11}, DropItemType::Coal},
        {"the gate behind a full drill", gate, 1, {.fuelLacking = 0}, std::nullopt},
        {"ore to find", sale, 5, {.orePieces = 4}, DropItemType::RareOre},
        {"ore in hand", sale, 5, {.orePieces = 5}, std::nullopt},
        {"no stones at all", ads, 2, {}, std::nullopt},
        {"an upgrade that is paid for", upgrade, 1, {}, std::nullopt},
        {"coins to earn for an upgrade", upgrade, 1, {.canAfford = false}, DropItemType::RareOre},
        {"ore in hand to sell for an upgrade", upgrade, 1, {.orePieces = 1, .canAfford = false}, std::nullopt},
        {"a met quest", delivery, 0, {.fuelLacking = 50}, std::nullopt},
    };
    for (const Case& test : cases) {
        const std::optional<StoneNeed> need = StonesNeeded(test.counter, test.remaining, test.holding);
        // Stops the test when just one side is empty, so the comparison below never dereferences
        // an empty asked.
        ASSERT_EQ(need.has_value(), test.asked.has_value()) << test.what;
        if (need) EXPECT_EQ(need->type, *test.asked) << test.what;
    }
}

TEST(StoneNeed, StoneQuestsAskForTheirKindsOrForAny) {
    DropItemAttribute coal = Drop(DropItemType::Coal), copper = Drop(DropItemType::RareOre);
    MissionCount_BrakeBlock coalStones, anyStones;
    // The counters point at coal and copper, which are declared first and so outlive them.
    // anyStones keeps its list empty, which means any kind.
    coalStones.dropItem = {&coal};
    MIssionCount_CollectDropItem copperPieces;
    copperPieces.dropItem = &copper;
    const MissionCount_BrakeBlockMinion crew;

    for (const auto& [counter, takesCoal, takesCopper] :
         {std::tuple<const AMissionCountTypeAttribute&, bool, bool>{coalStones, true, false},
          {anyStones, true, true},
          {copperPieces, false, true},
          {crew, true, true}}) {
        const std::optional<StoneNeed> need = StonesNeeded(counter, 3, {});
        ASSERT_TRUE(need);
        EXPECT_EQ(need->Takes(coal), takesCoal);
        EXPECT_EQ(need->Takes(copper), takesCopper);
    }
}

}  // namespace
}  // namespace Velmora
