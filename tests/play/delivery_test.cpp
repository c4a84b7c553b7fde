/*
 * Follows coal and ore from the stone to the drill and the lift, carried by the player or by a
 * cart, and checks what each hand-over takes, pays, shows and saves. The flags isExchanging and
 * isRelease mark a hand-over under way, and some tests set them by hand to stand in for another
 * one. Goods move over many frames, so the waits matter, and several tests restart in between to
 * see what the save holds.
 */
#include <gtest/gtest.h>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "model/components/fuel_tank_component.h"
#include "model/components/gate_components.h"
#include "model/components/hud_components.h"
#include "model/components/minecart_component.h"
#include "model/components/money_exchanger_component.h"
#include "model/components/release_point.h"
#include "support/camp.h"
#include "views/hud/drill_bar_canvas.h"
#include "views/world/drill_animator.h"

namespace Velmora {
namespace {

constexpr int stoneFuel = Camp::coalPerStone * Camp::fuelPerCoal;
constexpr int stoneCoins = Camp::orePerStone * Camp::coinsPerOre;

bool IsGateOpen(const Camp& game) { return game.First<NextFloorCanvasComponent>().canvasParent->IsActiveSelf(); }

/// A bare cart beside the player, loaded with all that the player carries.
Ref<MinecartComponent> LoadCart(Camp& game) {
    const Ref<SceneObject> object = SceneObject::Create("Cart");
    const Ref<EntityComponent> holder = object->Add<EntityComponent>();
    holder->components.emplace_back(std::make_shared<MinecartComponent>());
    const auto cart = holder->ToEntity()->GetComponent<MinecartComponent>();
    // The exchange empties the carrier's list before the loop, so no piece is held by the player
    // and the cart at once.
    for (const Ref<DropItemComponent>& item : std::exchange(game.Carrier().dropItems, {})) {
        item->owner->transform->SetParent(object);
        (item->attribute->id == "Coal" ? cart->coalDropItemList : cart->oreDropItems).push_back(item);
    }
    return cart;
}

TEST(Delivery, EachPadTakesOnlyItsOwnKind) {
    Camp game;
    game.FetchCoal();
    game.GoToLift();
    EXPECT_FALSE(game.Stat().isExchanging);
    game.FetchOre();
    ASSERT_EQ(game.Carrier().dropItems.size(), Camp::coalPerStone + Camp::orePerStone);
    EXPECT_FALSE(game.First<DrillBarUIManagerComponent>().canvas->panel->IsActiveSelf());

    game.GoToDrill();
    game.Wait(3.5f);
    EXPECT_EQ(game.SavedFloor().insertedCoal, stoneFuel);
    EXPECT_EQ(game.Carrier().dropItems.size(), Camp::orePerStone);
    EXPECT_TRUE(game.Shows("30m"));

    game.GoToLift();
    ASSERT_TRUE(game.RunUntil([&] { return !game.Stat().isExchanging; }));
    EXPECT_EQ(game.Coins(), stoneCoins);
    EXPECT_TRUE(game.All<DropItemComponent>().empty());
    EXPECT_EQ(game.Undelivered(), 0);
    EXPECT_FALSE(game.Carrier().isRelease);

    game.Restart();
    // The bar was hidden before any coal went in, so here it must come back from the save alone.
    // Its fill starts at 0.1 and the rest follows the progress: 0.3 gives 0.1 + 0.9 * 0.3 = 0.37.
    const DrillBarCanvas& bar = *game.First<DrillBarUIManagerComponent>().canvas;
    EXPECT_TRUE(bar.panel->IsActiveSelf());
    EXPECT_FLOAT_EQ(bar.fillBar->fillAmount, 0.1f + 0.9f * 0.3f);
}

TEST(Delivery, OneWhoStaysOnThePadIsServedOnceAnotherHandOverEnds) {
    Camp game;
    game.FetchCoal();
    game.Carrier().isRelease = true;  // as while the lift takes his ore
    // He steps on while the flag is up, so a pad that looked only at the moment of entry would
    // never serve him.
    game.GoToDrill();
    game.Wait(1);
    EXPECT_EQ(game.SavedFloor().insertedCoal, 0);

    game.Carrier().isRelease = false;
    game.Wait(1.5f);
    EXPECT_EQ(game.SavedFloor().insertedCoal, stoneFuel) << "without stepping off and on";
}

TEST(Delivery, APadThatTakesNothingOfTheLoadSaysSo) {
    Camp game;
    game.FetchOre();
    game.GoToDrill();
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("COAL ONLY"); }, 2));
    EXPECT_EQ(game.Carrier().dropItems.size(), Camp::orePerStone);

    game.FetchCoal();
    game.Walk(game.Carrier().owner->transform->Position() + Axis::forward * 3.0f);
    game.Wait(2);
    // The load now holds both kinds. The notice is for a load without one fitting piece, so the
    // coal that stays behind must not bring it up.
    game.GoToLift();
    game.Wait(1.5f);
    EXPECT_EQ(game.Carrier().dropItems.size(), Camp::coalPerStone) << "the ore is sold, the coal kept";
    EXPECT_FALSE(game.Shows("ORE ONLY")) << "it took something";
}

TEST(Delivery, TheBarGivesTheDepthShortAndTheDrillInWholeMetres) {
    Camp game;
    DrillBarCanvas& bar = *game.First<DrillBarUIManagerComponent>().canvas;
    DepthMonitorAnimator& monitor = *game.First<FuelTankComponent>().depthMonitorAnimator;
    struct Case {
        int depth;
        const char *onTheBar, *onTheDrill;
    };
    // Only the bar shortens, and only from 1000 on: 1234 becomes 1.2Km there, while the drill
    // keeps all four digits.
    for (const Case& shown : {Case{999, "999m", "999m"}, {1000, "1.0Km", "1000m"}, {1234, "1.2Km", "1234m"}}) {
        bar.UpdateUI(0, 10, shown.depth);
        monitor.UpdateUI(shown.depth);
        EXPECT_EQ(bar.countText->PlainText(), shown.onTheBar);
        EXPECT_EQ(monitor.depthText->PlainText(), shown.onTheDrill);
    }
}

TEST(Delivery, TheQuotaTakesOnlyWhatItNeedsAndOpensTheGate) {
    Camp game(11);
    game.FetchCoal();
    game.GoToDrill();
    ASSERT_TRUE(game.RunUntil([&] { return game.SavedFloor().insertedCoal > 0; }));
    // Whole pieces go in, so the quota of 11 is passed rather than met: 15 is the first sum of
    // pieces that reaches it.
    EXPECT_EQ(game.SavedFloor().insertedCoal, 15);
    ASSERT_TRUE(game.RunUntil([&] { return game.SavedFloor().isClear; }));
    // The clear is saved first and the gate opens later, so the two states must be seen in this
    // order. The pad's area is hidden by the first of them.
    EXPECT_FALSE(IsGateOpen(game));
    EXPECT_FALSE(game.First<CoalReleasePointComponent>().releaseAreaCanvas->IsActiveSelf());
    ASSERT_TRUE(game.RunUntil([&] { return IsGateOpen(game) && game.Stat().playable; }));
}

TEST(Delivery, TwoChargesAtOnceClearTheFloorOnce) {
    Camp game(10);
    int fills = 0, clears = 0;
    game.Hub().onFloorClear.Add(&game, [&] { ++fills; });
    game.Hub().onNormaClear.Add(&game, [&] { ++clears; });
    // 4 + 6 reach the quota of 10 with no frame in between. The long wait leaves time for a second
    // clear to show up.
    for (const int amount : {4, 6}) game.Hub().onChargeCoal(&game.First<FuelTankComponent>(), amount);
    game.Wait(8);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(clears, 1);
}

TEST(Delivery, QuittingBeforeTheLastRunEndsLeavesTheFloorClear) {
    Camp game(stoneFuel);
    game.FetchCoal();
    game.GoToDrill();
    ASSERT_TRUE(game.RunUntil([&] { return game.SavedFloor().insertedCoal > 0; }));
    // This is the gap under test: the coal is saved, the clear is not yet. The restart has to work
    // out the second from the first.
    ASSERT_FALSE(game.SavedFloor().isClear);
    game.Restart();
    EXPECT_TRUE(game.SavedFloor().isClear);
    EXPECT_TRUE(IsGateOpen(game));
}

TEST(Delivery, AtEveryMomentASaveHoldsEitherTheGoodsOrTheirWorth) {
    Camp game;
    game.FetchCoal();
    game.FetchOre();
    const auto cart = LoadCart(game);
    game.Hub().onPutMinecartDorpItems(cart);
    for (int frame = 0; frame < 400; ++frame) {
        game.RunFrames();
        // Fuel and coins are turned back into pieces. A piece that is both paid for and kept makes
        // the sum one too high, a piece that is neither makes it one too low, so the check fails
        // on the very frame where a quit would double or lose goods.
        const int paidFor = game.SavedFloor().insertedCoal / Camp::fuelPerCoal + game.Coins() / Camp::coinsPerOre;
        ASSERT_EQ(game.Undelivered() + paidFor, Camp::coalPerStone + Camp::orePerStone) << "frame " << frame;
    }
    EXPECT_EQ(game.Undelivered(), 0);
}

TEST(Delivery, QuittingWhileTheLiftComesBackKeepsTheSale) {
    Camp game;
    game.FetchOre();
    game.GoToLift();
    ASSERT_TRUE(game.RunUntil([&] { return game.Undelivered() == 0; }));
    // The ore has left the save by now, so the coins must be in it already.
    game.Restart();
    game.Wait(3);
    EXPECT_EQ(game.Coins(), stoneCoins);
    EXPECT_TRUE(game.All<DropItemComponent>().empty());
}

TEST(Delivery, ACartsLeftoversLeaveTheGameOnceAndAFullTankTakesNothing) {
    for (const bool isTankFull : {false, true}) {
        Camp game(10);
        game.FetchCoal();
        const auto cart = LoadCart(game);
        const Ref<DropItemAttribute> coal = cart->coalDropItemList.at(0)->attribute;
        // At 10 the tank meets the quota and the cart keeps its whole load. Otherwise it is filled
        // up to 10, and the coal beyond that is gone from the cart, the counter and the scene
        // alike.
        if (isTankFull) game.First<FuelTankComponent>().fuelAmount = 10;
        game.Hub().onPutMinecartDorpItems(cart);
        game.Wait(1.5f);
        const size_t kept = isTankFull ? Camp::coalPerStone : 0;
        EXPECT_EQ(game.First<FuelTankComponent>().fuelAmount, 10);
        EXPECT_EQ(cart->coalDropItemList.size(), kept);
        EXPECT_EQ(game.Stat().havingDropItem[coal], kept);
        EXPECT_EQ(game.All<DropItemComponent>().size(), kept);
    }
}

TEST(Delivery, ACartWaitsForTheLiftAndArrivingTwiceDoesNotJamIt) {
    Camp game;
    game.FetchOre();
    const auto cart = LoadCart(game);
    game.Stat().isExchanging = true;
    game.Carrier().isRelease = true;
    // Both flags are up, as if the player were at the lift. The second arrival must neither sell
    // the load twice nor leave the cart waiting for itself.
    for (int arrival = 0; arrival < 2; ++arrival) game.Hub().onPutMinecartDorpItems(cart);
    game.Wait(3);
    EXPECT_EQ(cart->oreDropItems.size(), Camp::orePerStone);

    game.Stat().isExchanging = false;
    game.Wait(8);
    EXPECT_EQ(game.Coins(), stoneCoins);
    EXPECT_FALSE(game.Stat().isExchanging);
    // This flag was raised for the player's hand-over, so the cart's sale must leave it as it was.
    EXPECT_TRUE(game.Carrier().isRelease);
}

}  // namespace
}  // namespace Velmora
