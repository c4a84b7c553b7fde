/*
 * Checks what the player can collect with, and how the miners that follow are sent to a stone and
 * come back. The tests raise the hub's events and then read the components: power and capacity for
 * pickaxes and upgrades, the crews at the stone and the list of followers for miners. Timed items
 * are ended by moving the clock past the end written in the save. The miners' tests share a
 * fixture that waits until both miners follow the player.
 */
#include <gmock/gmock.h>

#include "core/singleton.h"
#include "engine/time.h"
#include "model/components/life_time_component.h"
#include "model/components/natural_resource_component.h"
#include "model/components/pic_man_component.h"
#include "model/components/player_input_component.h"
#include "model/definitions/floor_group.h"
#include "model/definitions/purchase_price_off.h"
#include "model/economy/product_definition.h"
#include "model/economy/upgrade_type.h"
#include "model/field_items/timed_items.h"
#include "model/resources_data.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// In this group, data6 is the player's collector and data5 keeps the list of those who follow.
Ref<PlayerGroup> PlayerOf(const Playtest& game) { return game.Entities().GetFirstGroup<PlayerGroup>(); }

// One pickaxe serves both as the reward and as the purchasable item, and it triples the power. The
// two sales carry the product names "hour" and "day", by which the test tells the offers apart.
constexpr const char* goldenPickaxe = R"({
    "TestPickaxe": {"type": "FieldItem_Pickaxe", "id": "testPickaxe", "attackMultiplier": 3, "model": "@GoldDrop"},
    "TestHourSale": {"type": "PurchasePriceOff", "productDefinition": {"uniqueID": "hour"}, "iconList": ["star"]},
    "TestDaySale": {"type": "PurchasePriceOff", "productDefinition": {"uniqueID": "day"}, "iconList": ["star"]},
    "ResourcesData": {"purchaseGoldPickaxe": "TestPickaxe", "purchaseItemList": [["testPickaxe", "TestPickaxe"]],
                      "goldenPickaxeOneHourPriceOff": "TestHourSale", "goldenPickaxeOneDayPriceOff": "TestDaySale"}
})";

TEST(Collector, TheGoldenPickaxeMultipliesPowerUntilItsTimeIsUpAndThenLetsGoOfItsGrant) {
    Playtest game{{.floor = {"P ."}, .content = goldenPickaxe}};
    NaturalResourceCollectorComponent& player = *PlayerOf(game)->data6;
    const int power = player.currentCollectEfficiency;
    const auto& inGame = game.Saved<PlayerInGameSaveData>();
    // Offers and removals go into one list, so their order is checked too: the offer comes first.
    std::vector<std::string> heard;
    game.Hub().onStartPriceOff.Set(
        &game, [&](Ref<PurchasePriceOff> sale) { heard.push_back("offer " + sale->productDefinition->uniqueID); });
    game.Hub().onRemovePurchaseItemSaveData.Set(&game, [&](const std::string& id) { heard.push_back("remove " + id); });

    // As a reward, as the product of an hour, and as the product of a day.
    const std::pair<std::string, std::vector<std::string>> cases[] = {{"", {"offer hour", "remove testPickaxe"}},
                                                                      {"hour", {"offer day", "remove testPickaxe"}},
                                                                      {"day", {"remove testPickaxe"}}};
    // The end of each grant leads to the next larger offer: a reward, which has no product, offers
    // the hour, the hour offers the day, and after the day there is nothing more to offer.
    for (const auto& [product, expected] : cases) {
        FieldItemPickaxeData data = Singleton::instance->resourceData->purchaseGoldPickaxe->GetData(60);
        game.Hub().onChangeSpecialPickaxe(true, data);
        // A second grant while the pickaxe is held, even with another efficiency, neither adds up
        // nor replaces the first: the power stays at three times the normal.
        data.specialEfficiency = 9;
        game.Hub().onChangeSpecialPickaxe(true, data);
        EXPECT_EQ(player.currentCollectEfficiency, 3 * power);
        EXPECT_FALSE(player.normalPickaxeModel->IsActiveSelf());

        // The same end goes into the field item and the purchase record. After 110 seconds the
        // pickaxe is still held; after 121 it is past its 120 seconds.
        const DateTimeRaw end{Time::Now() + TimeSpan::FromSeconds(120)};
        inGame.fieldItems->items = {std::make_shared<FieldItemSaveData>(FieldItemSaveData{{}, "testPickaxe", end})};
        inGame.purchaseItems->items = {std::make_shared<PurchaseItemSaveData>("testPickaxe", product, 120, end)};
        game.MoveClock(110);
        game.RunFrames(2);
        EXPECT_TRUE(player.isSpecialPickaxe);

        game.MoveClock(11);
        game.RunFrames(2);
        EXPECT_EQ(player.currentCollectEfficiency, power);
        // The model is taken from the hand as well, not just the multiplier.
        EXPECT_EQ(player.otherPickaxePos->ChildCount(), 0);
        // Empties the list for the next case while comparing it.
        EXPECT_EQ(std::exchange(heard, {}), expected) << product;
    }
}

TEST(Collector, UpgradesReachThePlayerAtOnceAndDebugCapacityDoesNotPileUp) {
    Playtest game{"P ."};
    NaturalResourceCollectorComponent& player = *PlayerOf(game)->data6;
    const int power = player.currentCollectEfficiency;
    const int capacity = player.currentItemCapacity;
    for (const char* id : {"PlayerPickaxe", "PlayerCapacity"}) {
        const std::shared_ptr<UpgradeStatus> status = game.Stat().FindUpgrade(id);
        // Pays in exactly the price of the next level, so the click can afford one upgrade.
        game.Hub().onIncreaseCurrency(game.Hub().getCurrentFloorGroup()->coinCurrency, status->nextUpgradeCoinPrice);
        game.Hub().onUpgradeButtonClicked(status->upgradeType);
    }
    EXPECT_GT(player.currentCollectEfficiency, power);
    EXPECT_GT(player.currentItemCapacity, capacity);

    const int upgraded = player.currentItemCapacity;
    game.Hub().onDebugAddCapacity(5);
    game.Hub().onDebugAddCapacity(5);
    // The second call replaces the first bonus: 5 more in all, not 10.
    EXPECT_EQ(player.currentItemCapacity, upgraded + 5);
}

struct AssignedMiners : testing::Test {
    // The miner count is read when a scene loads, hence the reload. The wait lets both miners join
    // the player, as only followers can be assigned. A constructor cannot use ASSERT, so a failure
    // here is recorded without stopping the test.
    AssignedMiners() {
        game.SavedFloor().minerCount = 2;
        game.ReloadScene();
        EXPECT_TRUE(game.RunUntil([&] { return PlayerOf(game)->data5->followingList.size() == 2; }, 20));
        stone = &game.First<NaturalResourceComponent>();
    }

    void Assign() { game.Hub().onAssignCollector(PlayerOf(game)->data6, stone); }

    // The number of miners at each of the stone's places, in the order of its assign points.
    std::vector<size_t> Crews() const {
        std::vector<size_t> crews;
        for (const auto& point : stone->assignPoints) crews.push_back(point->collectors.size());
        return crews;
    }

    // The stone's south side is the nearest but walled in, and so are the east and the north.
    Playtest game{". . . . . c", ". . . . . #", ". . . . . .", ". . T . . .", ". . . . . P", ". . . . . ."};
    // The "c" in the upper right corner: the map ends to its north and east, and "#" closes the
    // south. The west side, the second assign point, is the one left.
    Ref<NaturalResourceComponent> stone;
};

TEST_F(AssignedMiners, TakeOnlyPlacesThatTheyCanReachAndFleeAnExplosive) {
    Assign();
    // The second miner finds no free place that it can reach and is not sent.
    Assign();
    EXPECT_THAT(Crews(), ElementsAre(0, 1, 0, 0));
    // Taken before the escape, which empties the crew.
    const Ref<Transform> miner = stone->assignPoints[1]->collectors.at(0)->owner->transform;

    game.Hub().onEscapeExplosiveItem(stone);
    // The alarm puts a short-lived object on the miner that flees.
    EXPECT_EQ(game.All<LifeTimeComponent>().back()->owner->transform->Parent(), miner);
    game.Wait(0.3f);
    EXPECT_THAT(Crews(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(PlayerOf(game)->data5->followingList.size(), 2u);
}

TEST_F(AssignedMiners, ReturnWithoutAHouseAndAreNeverSentToABrokenStone) {
    Assign();
    // With nobody answering the search for a house, the miner has to come back to the player
    // instead.
    game.Hub().onSearchNearSpawner.Clear();
    // Damage equal to the durability breaks the stone in one hit.
    game.Hub().onHitDamage(stone, stone->durability, {});
    game.Wait(0.3f);
    // The stone is broken by now, so this must send nobody, although both miners are free.
    Assign();
    EXPECT_THAT(Crews(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(PlayerOf(game)->data5->followingList.size(), 2u);
}

}  // namespace
}  // namespace Velmora
