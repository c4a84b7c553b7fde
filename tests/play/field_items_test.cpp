/*
 * Covers the items that lie on the floor and are offered when the player stops on them: coins,
 * charges, a timed pickaxe and a ride, and with them purchased grants, gift offers and the timers
 * on screen. Most tests share a fixture that puts an item down, walks the player onto it and
 * presses a button of the offer. Timed effects follow a clock that the tests can move by hand, so
 * their ends are reached at once, while animations need waits in game time.
 */
#include <gmock/gmock.h>

#include "model/components/field_item_components.h"
#include "model/components/natural_resource_component.h"
#include "model/components/player_input_component.h"
#include "model/components/rider_component.h"
#include "model/definitions/explosive_item_attribute.h"
#include "model/definitions/purchase_price_off.h"
#include "model/economy/currency_definition.h"
#include "model/economy/product_definition.h"
#include "model/field_items/timed_items.h"
#include "model/save/player_in_game_save_data.h"
#include "support/playtest.h"
#include "support/services.h"
#include "systems/items/field_item_spawner_system.h"
#include "views/world/vehicle_renderer.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Ref<AFieldItem> Item(const std::string& name) { return Assets::Find<AFieldItem>(name); }

struct FieldItems : testing::Test {
    Playtest game{{.floor = {". . . . . . . . .", ". P . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                             "c . . . . . . . ."},
                   .content = R"({"ResourcesData": {
      "scooterOneHourPriceOff": {"productDefinition": {"uniqueID": "hour"}, "iconList": ["star"], "time": 60},
      "scooterOneDayPriceOff": {"productDefinition": {"uniqueID": "day"}, "iconList": ["star"], "time": 60}}})"}};
    // Stays empty until RecordSales is called, then holds the product id of each sale in the order
    // they start.
    std::vector<std::string> sales;

    void RecordSales() {
        game.Hub().onStartPriceOff.Set(
            [this](Ref<PurchasePriceOff> sale) { sales.push_back(sale->productDefinition->uniqueID); });
    }
    int Count(const std::string& currency) const {
        return game.Hub().getCurrencyCount(Assets::Find<CurrencyDefinition>(currency));
    }
    void SetTokens(int count) { game.Hub().onSetCurrency(Assets::Find<CurrencyDefinition>("Token"), count); }
    int TntCount() const { return game.Hub().getExplosiveCount(Assets::Find<ExplosiveItemAttribute>("TNT")); }
    RiderComponent& Rider() const { return game.First<RiderComponent>(); }
    auto& Grants() const { return game.Saved<PlayerInGameSaveData>().purchaseItems->items; }

    std::vector<std::string> OnTheFloor() const {
        std::vector<std::string> ids;
        for (const auto& item : game.All<FieldItemComponent>())
            if (item->owner->sceneObject->IsActiveSelf()) ids.push_back(item->fieldItem->id);
        return ids;
    }

    /// Puts the item down, checks that it stands there whole, and stops on it.
    void Meet(const std::string& name) {
        // The player leaves the cell first, because it takes a new stop on the item to bring its
        // offer.
        game.Walk(Playtest::Cell(1, 1));
        game.Hub().onSpawnFieldItem(Item(name), Playtest::Cell(3, 1));
        // Time for the item to finish appearing; right after this its scale has to be 1.
        game.Wait(1.2f);
        EXPECT_THAT(OnTheFloor(), ElementsAre(name));
        EXPECT_EQ(game.All<FieldItemComponent>().back()->model->WorldScale(), Vec3{1});
        game.Walk(Playtest::Cell(3, 1));
        game.Wait(0.5f);
    }

    void Take(const std::string& button) {
        game.Press(button);
        if (button == "ItemForAd") WatchAd(game);
        game.Wait(1);
    }

    bool CanDrop(const std::string& id) {
        // The pick is random, so true is proof, while false only means that 60 tries in a row
        // failed. The drops land at (8, 0), away from the cells where the tests stop, so that no
        // offer opens.
        for (int spawn = 0; spawn < 60; ++spawn) {
            game.Hub().onSpawnRandomFieldItem(Playtest::Cell(8, 0));
            if (std::ranges::count(OnTheFloor(), id) > 0) return true;
        }
        return false;
    }
};

TEST_F(FieldItems, EachKindIsTakenFreeThenForTokensThenForAnAd) {
    // Seconds until the saved end, measured on the test's own clock. It needs a saved record, so
    // it is called only after an item of that id was taken.
    const auto secondsLeft = [&](const std::string& id) {
        const auto record = FindById(game.Saved<PlayerInGameSaveData>().fieldItems->items, id);
        return static_cast<int>((record->finishTime.ToDateTime() - game.clock.now).TotalSeconds());
    };
    struct Case {
        std::string name;
        std::function<int()> amount;
        int total, slack;
    };
    // The totals cover three takes: free, for tokens and for an ad. Coins come to 450 and charges
    // to 6. The pickaxe gets 3 * 180 = 540 seconds and the scooter four spans, 720. These two have
    // a slack of 30, because the clock runs on during the walks.
    const Case cases[] = {{"FoundCoins", [&] { return Count("CoinQuarry"); }, 3 * 150, 0},
                          {"FoundTnt", [&] { return TntCount(); }, 3 * 2, 0},
                          {"GoldenPickaxe", [&] { return secondsLeft("GoldenPickaxe"); }, 3 * 180, 30},
                          {"Scooter", [&] { return secondsLeft("Scooter"); }, 4 * 180, 30}};
    for (const auto& [name, amount, total, slack] : cases) {
        SCOPED_TRACE(name);
        SetTokens(100);
        Meet(name);
        EXPECT_FALSE(game.HasButton("Close"));
        // A tap near the edge of the screen must not dismiss the free offer, whose button is
        // needed right after.
        game.Tap({20, 900});
        Take("TakeItem");
        EXPECT_EQ(Count("Token"), 100);
        for (const char* button : {"BuyItem", "ItemForAd"}) {
            Meet(name);
            Take(button);
            // The ad costs no tokens, so the same count holds after both rounds.
            EXPECT_EQ(Count("Token"), 100 - Item(name)->tokenCost);
        }
        EXPECT_NEAR(amount(), total, slack);
        EXPECT_THAT(OnTheFloor(), IsEmpty());
        EXPECT_TRUE(game.Stat().playable);
    }
}

TEST_F(FieldItems, AnOfferComesOnceAStopAndAPricedOneCanBeLeft) {
    Meet("FoundTnt");
    Take("TakeItem");
    Meet("FoundTnt");
    const auto buttons = game.OnScreen().buttons;
    // With no tokens the button must do nothing, and the count stays at the 2 from the free take.
    game.Tap(std::ranges::find(buttons, "BuyItem", &VisibleButton::name)->tapPoint);
    EXPECT_EQ(TntCount(), 2) << "there are no tokens";
    game.Press("Close");
    game.Wait(1);
    EXPECT_TRUE(game.Stat().playable);

    // The way from column 6 to column 0 leads over the item in column 3 without a stop.
    game.Walk(Playtest::Cell(6, 1));
    game.Walk(Playtest::Cell(0, 1));
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shows("Found TNT")) << "walking over it is not enough";
    game.Walk(Playtest::Cell(3, 1));
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("Found TNT"));
}

TEST_F(FieldItems, PickaxeAndRideLastAcrossARestartUntilTheirEnd) {
    for (const char* name : {"GoldenPickaxe", "Scooter"}) {
        Meet(name);
        Take("TakeItem");
    }
    // Each effect was granted for 180 seconds, so about 90 remain, less the little that passes in
    // the waits. The check below therefore allows 82 to 90.
    game.MoveClock(90);
    game.Restart();
    RecordSales();
    game.Wait(0.5f);
    EXPECT_TRUE(game.First<NaturalResourceCollectorComponent>().isSpecialPickaxe);
    ASSERT_TRUE(Rider().riderItemRenderer);
    EXPECT_GT(Rider().playerModel->LocalPosition().y, 0);
    EXPECT_NEAR(Rider().ridingRemainTime, 86, 4);
    EXPECT_TRUE(game.Shows("1m "));
    EXPECT_THAT(OnTheFloor(), IsEmpty());

    // Held here so that the vehicle can still be looked at once the ride is over and the rider may
    // have let go of it.
    const Ref<VehicleRenderer> scooter = Rider().riderItemRenderer;
    game.MoveClock(90);
    game.Wait(0.5f);
    EXPECT_FALSE(game.First<NaturalResourceCollectorComponent>().isSpecialPickaxe);
    EXPECT_FALSE(game.Stat().ridingVehicle);
    EXPECT_FALSE(scooter->Self().IsActiveSelf());
    EXPECT_EQ(Rider().playerModel->LocalPosition(), Vec3{0});
    EXPECT_THAT(sales, testing::Contains("hour"));
}

TEST_F(FieldItems, ARideThatEndsWhileMountingLeavesThePlayerOnFoot) {
    RecordSales();
    // The ride ends before a single frame of mounting has run, or after five of them. In both
    // cases 61 seconds are past the 60 granted, and neither a vehicle nor a raised player model
    // may be left.
    for (int frames : {0, 5}) {
        game.Hub().onPurchaseRideVehicle(Assets::Find<FieldItem_Vehicle>("Scooter"), 60);
        game.RunFrames(frames);
        game.MoveClock(61);
        game.Wait(1);
        EXPECT_FALSE(Rider().owner->sceneObject->GetInChildren<VehicleRenderer>());
        EXPECT_FALSE(game.Stat().ridingVehicle);
        EXPECT_EQ(Rider().playerModel->LocalPosition(), Vec3{0});
    }
}

TEST_F(FieldItems, AGrantedRideKeepsScootersOffTheFloorUntilItEnds) {
    RecordSales();
    std::vector<std::string> removed;
    game.Hub().onRemovePurchaseItemSaveData.Add([&](const std::string& id) { removed.push_back(id); });
    // The product behind a ride decides which sale follows it: none leads to the hour, and the
    // hour leads to the day. The second round also shows that the first ride no longer keeps
    // scooters away.
    for (const auto& [product, sale] : {std::pair{"", "hour"}, {"hour", "day"}}) {
        ASSERT_TRUE(CanDrop("Scooter"));
        // The grant has to clear away the scooters that already lie there. Its record is then
        // replaced by one that carries the product of this round.
        game.Hub().onSetPurchaseItemSaveData("Scooter", 60);
        EXPECT_THAT(OnTheFloor(), testing::Not(testing::Contains("Scooter")));
        Grants() = {std::make_shared<PurchaseItemSaveData>("Scooter", product, 60, DateTimeRaw{})};
        game.Hub().onPurchaseRideVehicle(Assets::Find<FieldItem_Vehicle>("Scooter"), 60);
        EXPECT_FALSE(CanDrop("Scooter"));

        game.MoveClock(61);
        game.Wait(1);
        // The exchange empties both lists, so a round sees only its own events.
        EXPECT_THAT(std::exchange(sales, {}), ElementsAre(sale));
        EXPECT_THAT(std::exchange(removed, {}), ElementsAre("Scooter"));
    }
}

TEST_F(FieldItems, AGrantThatRanOutWhileAwayNoLongerKeepsItsKindOffTheFloor) {
    // One grant ended a second before the restart, the other has ten minutes left.
    for (const auto& [id, seconds] : {std::pair{"Scooter", -1}, {"GoldenPickaxe", 600}})
        Grants().push_back(
            std::make_shared<PurchaseItemSaveData>(id, "", 60, DateTimeRaw(game.clock.now.AddSeconds(seconds))));
    game.Restart();
    EXPECT_TRUE(CanDrop("Scooter"));
    EXPECT_FALSE(CanDrop("GoldenPickaxe"));
    // The last search made all its 60 drops, as no pickaxe came, and still only three items lie
    // there.
    EXPECT_EQ(OnTheFloor().size(), 3) << "the oldest make room";
}

TEST_F(FieldItems, ABrokenStoneLeavesAnItemOnceAWaitThatFollowsThePlayerIsOver) {
    const auto spawner = game.Systems().Find<FieldItemSpawnerSystem>();
    // Hands the whole wait to the spawner as a single step and then reports a broken stone, so
    // minutes pass without running frames.
    const auto popsAfter = [&](float seconds) {
        const size_t before = OnTheFloor().size();
        spawner->OnUpdate(seconds);
        game.Hub().onFinishCollect(&game.First<NaturalResourceComponent>());
        return OnTheFloor().size() > before;
    };
    // Two tries bracket the wait: 180 must fail at 176 and succeed at 176 + 5 = 181. The failed
    // try must not lose the time already waited.
    const auto expectWait = [&](float seconds) {
        EXPECT_FALSE(popsAfter(seconds - 4)) << seconds;
        EXPECT_TRUE(popsAfter(5)) << seconds;
    };
    expectWait(180);
    expectWait(195);
    // From 210, the first one taken counts twice.
    for (const auto& item : game.All<FieldItemComponent>()) game.Hub().onUseFieldItem(item, false);
    // Each drop made the next wait 15 longer, so the third would be 210. Two items were taken and
    // the first counts double: 3 * 15 = 45 less, which gives 165.
    game.Wait(1);
    expectWait(165);
}

TEST(GiftOffers, BothOfOneDeliveryComeInTurnAndAnAdDoublesOne) {
    Playtest game{
        {.floor = {". . D . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . P C . . . ."},
         .quota = 4,
         .content = R"({"quarry_01": {"giftThreshold": "StandardGifts"}})"}};
    game.Saved<PlayerInGameSaveData>().stoneList->knownItems = {"Coal"};
    game.WalkToward("NaturalResourceComponent", 1.5f);
    ASSERT_TRUE(game.RunUntil([&] { return game.All<NaturalResourceComponent>().empty(); }, 30));
    game.Wait(1);
    for (const auto& drop : game.Find("DropItemComponent")) game.Walk(WithY(drop->transform->Position(), 0));
    game.WalkToward("CoalReleasePointComponent", 0.6f);
    ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("DoubleGift"); }, 20));
    game.Wait(1);
    EXPECT_FALSE(game.HasButton("Close"));
    game.Press("DoubleGift");
    WatchAd(game);
    // Doubling turns the 15 tokens of the gift into 30; the second gift, taken plain, makes them
    // 45.
    EXPECT_EQ(game.Hub().getCurrencyCount(Assets::Find<CurrencyDefinition>("Token")), 30);

    // The second is tokens too, taken as it is.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("+15"); }, 20));
    game.Wait(0.5f);
    game.Press("TakeGift");
    EXPECT_EQ(game.Hub().getCurrencyCount(Assets::Find<CurrencyDefinition>("Token")), 45);
    EXPECT_TRUE(game.RunUntil([&] { return game.Stat().playable; }));
}

TEST(EffectTimers, CountDownOnTheRealClockWithOneNodeForEachId) {
    Playtest game{"P"};
    // Keeps only texts shaped like a timer, since the screen shows others too. A frame runs first
    // so that the texts are up to date.
    const auto timers = [&] {
        game.RunFrames();
        std::vector<std::string> texts = game.Texts();
        std::erase_if(texts, [](const std::string& text) {
            return !testing::Value(text, testing::MatchesRegex("[0-9]+[hm] [0-9]+[ms]|∞"));
        });
        return texts;
    };
    GameEvent& hub = game.Hub();
    hub.onShowTimerUI("short", 10, nullptr);
    hub.onShowTimerUI("long", 3601, nullptr);
    hub.onShowTimerUI("endless", 0, nullptr);
    game.Wait(0.4f);
    // Time is rounded down: 9.6 seconds read as 9, and 3600.6 as 1h 0m, without the seconds.
    EXPECT_THAT(timers(), ElementsAre("0m 9s", "1h 0m", "∞"));

    game.MoveClock(3000);
    EXPECT_THAT(timers(), ElementsAre("10m 0s", "∞"));
    // Showing an id that still runs adds to its time: 600 + 60 + 5 = 665 seconds, or 11m 5s. The
    // short timer has run out, so adding to it brings nothing back.
    hub.onShowTimerUI("long", 60, nullptr);
    hub.onAddTimerUI("long", 5);
    hub.onAddTimerUI("short", 5000);
    EXPECT_THAT(timers(), ElementsAre("11m 5s", "∞")) << "the idle node in front is passed over";

    // This call replaces the time left instead of adding to it. It reads 4 as soon as a fraction
    // of the 5 seconds is gone.
    hub.onOverrideTimerUI("long", 5);
    hub.onStopCountDownUI("endless");
    EXPECT_THAT(timers(), ElementsAre("0m 4s"));
}

}  // namespace
}  // namespace Velmora
