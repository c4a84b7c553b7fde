/*
 * Plays the minecart's whole round: the rails are dug free, the cart is repaired, takes the
 * player's pieces at the goal, rides to the start, where the coal is banked and coins are paid,
 * and comes back empty. Tramway lays out one long track for most of the tests; the last two build
 * small floors of their own. The order matters: a cart serves only once it is repaired and its
 * rails are clear, and a loading cart leaves only when its pieces have landed.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "model/components/minecart_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/natural_resource_component.h"
#include "model/components/railway_component.h"
#include "model/definitions/floor_group.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "support/playtest.h"
#include "views/world/railway_multi_direction.h"

namespace Velmora {
namespace {

// With this the carts count as repaired from the start, and clear rails are all they still need.
constexpr const char* readyCarts =
    R"({"Minecart": {"EntityComponent": {"components": {"MinecartComponent": {"isInitiallyRepaired": true}}}}})";

Vec3 PlaceOf(const IComponent& record) { return record.owner->transform->Position(); }

/// A camp in the west and a track to the diggings in the east, too long to see both ends of.
struct Tramway : Playtest {
    const Vec3 start = Cell(4, 4);
    const Vec3 goal = Cell(15, 6);

    // The rows after "--" form a second layer over the first, and onRails is its row 6, the lower
    // stretch of the track. Each cell takes two characters, so 22 spaces and a "c" put a stone at
    // column 11, on the rails.
    explicit Tramway(const std::string& content, const std::string& onRails = "")
        : Playtest({.floor = {". . . . . . . . . . . . . . . . . . .",  //
                              ". L . . D . . . . . . . . . . . . . .",  //
                              ". . . . . . . . . . . . . . . . . . .",  //
                              ". . . . . . . . . . . . . . . . . . .",  //
                              ". . . . S = = = = = = . . . . . . . .",  //
                              ". . . . . . . . . . = . . . . . . . .",  //
                              ". . . . . . . . . . = = = = = G . . .",  //
                              ". . . . . . . . . . . . . . . . . . .",  //
                              ". . . . . . . . P . . . . . . . . . c",  //
                              ". . . . . . . . . . . . . . . . . . .",  //
                              ". . . . . . . . . . . . 1 . . . . . .",  //
                              "--", "", "", "", "", "", "", onRails},
                    .content = content}) {
        // A first find would open a panel.
        Saved<PlayerInGameSaveData>().stoneList->knownItems = {"Coal", "Copper"};
        // The scene was built before the finds were marked as known, so it is loaded again to
        // start from them.
        ReloadScene();
        Wait(0.2f);
    }

    MinecartComponent& Cart() const { return First<MinecartComponent>(); }
    NaturalResourceCollectorComponent& Carrier() const {
        return *Entities().GetFirstGroup<NaturalResourceCollectorGroup>()->data1;
    }
    int Coins() const { return Hub().getCurrencyCount(Hub().getCurrentFloorGroup()->coinCurrency); }

    /// Breaks the stone from that side, and waits for what it drops.
    void Dig(int column, int row, Vec3 side = {0, 0, -1.5f}) {
        Walk(Cell(column, row) + side);
        const size_t stones = All<NaturalResourceComponent>().size();
        ASSERT_TRUE(RunUntil([&] { return All<NaturalResourceComponent>().size() < stones; }, 30));
        Wait(1.5f);
    }
};

TEST(Minecart, TrackIsDugFreeAndTheCartRepairedLoadedRiddenAndPaidFor) {
    Tramway game{"", std::string(22, ' ') + "c"};
    game.Walk(Playtest::Cell(14, 7));
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("Clear the rails"));
    EXPECT_FALSE(game.HasButton("StartRepair"));

    game.Dig(11, 6);
    game.Walk(Playtest::Cell(14, 7));
    game.Wait(0.5f);
    game.Press("Repair");
    EXPECT_EQ(game.Saved<PlayerInGameSaveData>().repair->minecartCount, 1);
    game.Hub().onMinecartLiberation(&game.First<RailwayComponent>());
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("Finish now")) << "a liberation leaves a running repair's prompt alone";
    game.Dig(12, 10, {0, 0, 1.5f});
    ASSERT_TRUE(game.RunUntil([&] { return game.Cart().isLiberation; }, 60));
    ASSERT_TRUE(game.RunUntil([&] { return game.Stat().playable; }));

    const size_t carried = game.Carrier().dropItems.size();
    game.Walk(game.goal);
    ASSERT_TRUE(game.RunUntil([&] { return game.Cart().HasLoad(); }));
    const int coal = static_cast<int>(game.Cart().coalDropItemList.size());
    EXPECT_GT(coal, 0);
    EXPECT_EQ(game.Cart().oreDropItems.size() + coal, carried);
    EXPECT_TRUE(game.Carrier().dropItems.empty());

    ASSERT_TRUE(game.RunUntil([&] { return game.Cart().isMove; }));
    // Control is handed back in mid-ride on purpose; the ride must take it away again before the
    // next check.
    game.Hub().onChangePlayable(true);
    game.Wait(0.6f);
    EXPECT_FALSE(game.Stat().playable);
    EXPECT_LT(Distance(game.PlayerPosition(), PlaceOf(game.Cart())), 1.5f);

    ASSERT_TRUE(game.RunUntil([&] { return !game.Cart().isMove; }));
    // The cart has stopped, but the player still has to hop off; each frame of the hop must stay
    // within 2.5 of the start.
    while (game.Cart().enterPlayerObject) {
        ASSERT_LT(Distance(game.PlayerPosition(), game.start), 2.5f) << "the hop strays";
        game.RunFrames();
    }
    EXPECT_TRUE(game.Stat().playable);
    ASSERT_TRUE(game.RunUntil([&] { return game.Coins() > 0; }, 15));
    // Coal alone counts towards the floor; the ore in the load does not.
    EXPECT_EQ(game.SavedFloor().insertedCoal, coal);
    EXPECT_FALSE(game.Cart().HasLoad());
    EXPECT_LT(Distance(game.PlayerPosition(), game.start), 0.01f);

    game.Restart();
    EXPECT_TRUE(game.Cart().isLiberation);
    EXPECT_FALSE(game.Cart().isRepairStart);
    ASSERT_EQ(game.SavedFloor().minecarts.size(), 1u);
    // The save knows the cart by the cell of its S, not by Cell(14, 6), where it waits for the
    // player.
    EXPECT_EQ(game.SavedFloor().minecarts[0]->posID, Vec2Int(4, 4));
}

TEST(Minecart, ReadyCartServesAsSoonAsItsRailsAreClearAndOnEveryRevisit) {
    Tramway game{readyCarts, std::string(22, ' ') + "c"};
    EXPECT_FALSE(game.Cart().isLiberation);
    game.Dig(18, 8);
    EXPECT_FALSE(game.Cart().isLiberation) << "that stone was not on the rails";
    game.Dig(11, 6);
    EXPECT_TRUE(game.Cart().isLiberation);

    game.Restart();
    EXPECT_TRUE(game.RunUntil([&] { return game.Cart().isLiberation; }, 1));
    EXPECT_EQ(game.SavedFloor().minecarts.size(), 1u);
}

TEST(Minecart, LoadLeavesAloneAndTheEmptyCartComesBackWhenItsStationIsSeen) {
    Tramway game{readyCarts};
    game.Dig(18, 8);
    game.Walk(game.goal);
    // The player walks off while pieces still fly into the cart, so it later rides alone.
    game.Walk(Playtest::Cell(16, 7));
    ASSERT_TRUE(game.Cart().isLoading);
    EXPECT_FALSE(game.Cart().isMove) << "pieces are still in the air";
    ASSERT_TRUE(game.RunUntil([&] { return game.Cart().isMove; }));
    EXPECT_FALSE(game.Cart().enterPlayerObject);
    EXPECT_TRUE(game.RunUntil([&] { return game.SavedFloor().insertedCoal > 0; }));
    EXPECT_TRUE(game.RunUntil([&] { return Distance(PlaceOf(game.Cart()), Playtest::Cell(14, 6)) < 0.01f; }));
}

TEST(Minecart, CallWaitsForAPlayerWhoIsBoardingEvenAfterARefusedLoad) {
    Tramway game{readyCarts};
    game.Dig(18, 8);
    // The load is refused on arrival, so the player boards an empty cart. After that every place
    // counts as in view, which would call the empty cart away; it must not go without the player.
    game.Stat().isExchanging = true;
    game.Walk(game.goal);
    game.Stat().isExchanging = false;
    game.Hub().onIsAngleOfView.Set([](Vec3) { return true; });

    ASSERT_TRUE(game.RunUntil([&] { return game.Cart().isMove; }));
    EXPECT_TRUE(game.Cart().enterPlayerObject);
    EXPECT_FALSE(game.Cart().HasLoad());
}

TEST(Minecart, EachCartKeepsItsOwnDirection) {
    Playtest game{{.floor = {"S = = = = G", ". . P . . .", "S = = = = G"}, .content = readyCarts}};
    game.Hub().onIsAngleOfView.Clear();
    const auto carts = game.All<MinecartComponent>();
    ASSERT_TRUE(game.RunUntil([&] { return carts[0]->isLiberation && !carts[0]->isMove; }));
    // True sends a cart to the rail beside S, column 1, and false to the one beside G, column 4.
    // The second order comes half a second after the first, so a shared direction would turn the
    // first cart round.
    game.Hub().onStartMoveMinecart(carts[0], true);
    game.Wait(0.5f);
    game.Hub().onStartMoveMinecart(carts[1], false);
    game.Wait(3.2f);
    EXPECT_NEAR(PlaceOf(*carts[0]).x, Playtest::Cell(1, 0).x, 0.01f);
    EXPECT_NEAR(PlaceOf(*carts[1]).x, Playtest::Cell(4, 0).x, 0.01f);
}

TEST(MinecartRoute, PiecesFollowTheChainAndARouteWithoutAGoalIsLeftOut) {
    Playtest game{{.floor = {". . . . = = = . . .",  //
                             "S = = . = . = = = G",  //
                             ". . = . = . . . . P",  //
                             ". . = = = . . S = ."}}};
    // The S in the last row has no G to reach, so only the upper track becomes a railway.
    ASSERT_EQ(game.All<RailwayComponent>().size(), 1u);
    std::string shapes;
    for (const Ref<SceneObject>& rail : game.First<RailwayComponent>().railwayPoints)
        shapes += fmt::format("{}{} ", rail->Get<RailwayMultiDirection>()->isCorner ? "c" : "",
                              RoundToInt(rail->EulerAngles().y) % 360);
    // One entry per rail between S and G, neither end included. 90 heads right, 180 down the rows
    // and 0 up: from Cell(1, 1) the track turns at Cell(2, 1), goes down to Cell(2, 3), along to
    // Cell(4, 3), up to Cell(4, 0), over to Cell(6, 0), and by Cell(6, 1) to Cell(8, 1), where the
    // cart stands.
    EXPECT_EQ(shapes, "90 c0 180 c180 90 c90 0 0 c270 90 c0 c180 90 90 ");
    EXPECT_LT(Distance(PlaceOf(game.First<MinecartComponent>()), Playtest::Cell(8, 1)), 0.01f);
}

}  // namespace
}  // namespace Velmora
