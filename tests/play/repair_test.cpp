/*
 * Plays the repair of bridges and a cart from the first press to the end, and checks the times,
 * ads, tokens, notifications and saves that go with it. Stream supplies the floor and the shared
 * steps: walk up to a site, wait for its prompt, press. The tests move the clock instead of
 * waiting a repair out, once while the game is shut. The last test asks the repair system directly
 * for its times and prices.
 */
#include <gtest/gtest.h>

#include "app/game_main.h"
#include "engine/widgets/button.h"
#include "model/components/bridge_component.h"
#include "model/components/minecart_component.h"
#include "model/components/pic_man_component.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "services/notifications/local_notification_utility.h"
#include "support/playtest.h"
#include "support/services.h"
#include "systems/framework/repair_system.h"
#include "views/world/repair_canvas.h"
#include "views/world/repair_panel.h"

namespace Velmora {
namespace {

// Each row gives a number of repairs and the seconds that hold from there on: 300 from the first,
// 600 from the third, 3600 from the tenth. An ad takes off 120 seconds.
constexpr const char* slowRepairs =
    R"({"ResourcesData": {"repairTimeTable": [[1, 300], [3, 600], [10, 3600]], "repairRewardShortenTime": 120}})";

/// A stream with two broken bridges, and a broken cart on the near bank.
struct Stream : Playtest {
    // Rows count from the top, so the water is row 3, with bridges in columns 2 and 10, and the
    // player starts south of it in row 8. z falls as the row number grows, which the position
    // checks rely on.
    Stream()
        : Playtest({.floor = {". . . . . . . . . . . . .",  //
                              ". . . . . . . . . . . . .",  //
                              ". . . . . . . . . . . . .",  //
                              "~ ~ ^ ~ ~ ~ ~ ~ ~ ~ v ~ ~",  //
                              ". . . . . . . . . . . . .",  //
                              ". . . . . . . . . . . . .",  //
                              ". . . . . . T . . . . . .",  //
                              ". . . . . . . . . . . . .",  //
                              ". . P . . . . . . . . . .",  //
                              ". . . . . . . S = = = G .",  //
                              ". . . . . . . . . . . . ."},
                    .content = slowRepairs}) {}

    // The cell must be close to the site. Three rows away from a bridge its name is shown but
    // there is no button yet.
    void StartRepairFrom(int column, int row) {
        Walk(Cell(column, row));
        Wait(0.5f);
        Press("Repair");
        Wait(0.5f);
    }
    size_t RepairNotifications() const {
        const auto& pending = Main().localNotificationUtility->freeNotificationInfos.scheduledIdentifiers;
        return std::ranges::count_if(pending, [](const auto& entry) { return entry.identifier.ends_with("Repaired"); });
    }
    // Taken from a bridge, but the same token pays for the cart's repair too.
    Ref<CurrencyDefinition> Token() const { return First<BridgeComponent>().tokenCurrency; }
};

TEST(Bridge, IsRepairedAcrossAQuitAndThenCarriesThePlayerAndTheMiners) {
    Stream game;
    game.SavedFloor().minerCount = 3;
    game.Walk(Playtest::Cell(2, 6));
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("Broken bridge"));
    EXPECT_FALSE(game.HasButton("StartRepair"));
    game.StartRepairFrom(2, 4);
    EXPECT_TRUE(game.Shows("04:59"));

    // Steers by a finger drag up the screen, because Walk refuses a route across the unfinished
    // bridge, as the DriveError below shows.
    game.Down({270, 800});
    game.Move({270, 650});
    game.Wait(1);
    game.Up();
    EXPECT_LT(game.PlayerPosition().z, Playtest::Cell(2, 3).z - 1) << "the unfinished bridge bars the way";
    EXPECT_THROW(game.Walk(Playtest::Cell(2, 0)), DriveError);

    // The 300 seconds are split: 200 pass in the running game and 100 while it is shut, so the
    // repair must go by the saved finish time and not by time played.
    game.MoveClock(200);
    game.Restart();
    EXPECT_TRUE(game.First<BridgeComponent>().isRepairStarted);
    game.Quit();
    game.MoveClock(100);
    game.Boot();
    game.WaitUntilReady();
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Repaired!"); }));
    EXPECT_TRUE(game.SavedFloor().brokenBridges.at(0)->isRepairCompleted);
    ASSERT_TRUE(game.RunUntil([&] { return game.Stat().playable; }));
    game.Wait(2);

    // Row 0 lies beyond the water, where Walk could not go before. The three miners must follow
    // across the same bridge.
    game.Walk(Playtest::Cell(6, 0));
    game.Wait(3);
    ASSERT_EQ(game.All<PicManComponent>().size(), 3u);
    for (const auto& miner : game.All<PicManComponent>())
        EXPECT_GT(miner->owner->transform->Position().z, Playtest::Cell(2, 3).z + 1);

    game.Restart();
    // A completed repair must not load as one that is under way.
    EXPECT_FALSE(game.First<BridgeComponent>().isRepairStarted);
    game.Walk(Playtest::Cell(2, 2));
    EXPECT_FALSE(game.Shows("Broken bridge"));
}

TEST(Repair, AnAdCutsItTokensEndItAndThenNeitherDoesAnything) {
    for (const bool isCart : {false, true}) {
        SCOPED_TRACE(isCart ? "cart" : "bridge");
        // Each kind gets a game of its own, so its repair is the first one there and lasts 300
        // seconds.
        Stream game;
        game.StartRepairFrom(isCart ? 10 : 2, isCart ? 10 : 4);
        const ARepairable& site =
            isCart ? static_cast<ARepairable&>(game.First<MinecartComponent>()) : game.First<BridgeComponent>();
        // A copy, since site refers to the live component whose finish time the ad changes.
        const DateTime promised = site.finishTime;
        ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("RepairWithAd"); }));
        game.Wait(3);
        game.Press("RepairWithAd");
        WatchAd(game);
        EXPECT_EQ(site.finishTime, promised.AddSeconds(-120));

        const RepairPanel& panel = *site.owner->sceneObject->GetInChildren<RepairPanel>();
        // The ad leaves a little under 300 - 120 = 180 seconds, which costs six tokens at one for
        // each half minute begun. Five must leave the button dead, and six must be used up
        // entirely.
        game.Hub().onSetCurrency(game.Token(), 5);
        game.RunFrames();
        EXPECT_FALSE(panel.tokenButton->interactable);
        game.Hub().onSetCurrency(game.Token(), 6);
        game.RunFrames();
        game.Press("RepairWithTokens");
        game.RunFrames(2);
        EXPECT_EQ(game.Hub().getCurrencyCount(game.Token()), 0);
        EXPECT_FALSE(game.Stat().playable) << "the camera pays its visit";

        game.MoveClock(600);
        game.RunFrames();
        // Calls the handlers directly, whatever state the buttons are in, to check that a finished
        // repair neither opens an ad nor touches the tokens.
        panel.tokenButton->onClick();
        panel.rewardButton->onClick();
        game.Wait(1);
        EXPECT_FALSE(IsAdShowing(game));
        EXPECT_EQ(game.Hub().getCurrencyCount(game.Token()), 0);
        EXPECT_EQ(game.RepairNotifications(), 0u);
    }
}

// Above the player when he comes from the north or from aside, and below him from the south, where above him the
// prompt would hide the cart.
TEST(Repair, ThePromptStandsOnThePlayersFarSideFromTheCart) {
    Stream game;
    game.StartRepairFrom(10, 10);
    const Vec3 cart = game.First<MinecartComponent>().owner->transform->Position();
    // The offsets put the player north, east and south of the cart. The number is the expected
    // height on screen, which grows downwards: 340 is above the player and 620 below.
    for (const auto& [side, y] :
         {std::pair{Vec3{0, 0, 2.2f}, 340}, {Vec3{2.2f, 0, 0}, 340}, {Vec3{0, 0, -2.2f}, 620}}) {
        game.Walk(cart + side);
        game.Wait(1);
        const auto buttons = game.OnScreen().buttons;
        const auto button = std::ranges::find(buttons, "RepairWithAd", &VisibleButton::name);
        ASSERT_NE(button, buttons.end());
        EXPECT_NEAR(button->tapPoint.x, 210, 40) << side.x << ", " << side.z;
        EXPECT_NEAR(button->tapPoint.y, y, 40) << side.x << ", " << side.z;
    }
}

TEST(Repair, NotificationStaysWhileAnotherOfItsKindRuns) {
    Stream game;
    game.StartRepairFrom(2, 4);
    game.MoveClock(100);
    game.StartRepairFrom(10, 4);
    for (const size_t left : {1u, 0u}) {
        // The second repair starts 100 seconds after the first and lasts 300 as well. After 200
        // more the first is over and one notification remains; after another 100 none does.
        game.MoveClock(left == 1 ? 200 : 100);
        game.RunFrames();
        EXPECT_EQ(game.RepairNotifications(), left);
    }
}

TEST(Repair, TimeGoesByTheRepairsStartedAndPriceByTheHalfMinutesBegun) {
    Stream game;
    // Bridges and carts are added up. With the one bridge, 1 cart makes 2 and stays at 300
    // seconds, 2 make 3 and reach 600, and 9 make 10 and reach 3600.
    for (const auto& [carts, seconds] : {std::pair{0, 300}, {1, 300}, {2, 600}, {8, 600}, {9, 3600}}) {
        RepairSaveData counts;
        counts.bridgeCount = 1;
        counts.minecartCount = carts;
        EXPECT_EQ(ARepairSystem::CalculateRepairTime(counts), seconds) << carts;
    }
    // Rounds up to whole half minutes: 30 seconds cost one token and 30.01 cost two. A repair that
    // is overdue costs nothing.
    for (const auto& [remaining, price] : {std::pair{-90.0f, 0}, {0.5f, 1}, {30.0f, 1}, {30.01f, 2}})
        EXPECT_EQ(ARepairSystem::GetRepairTokenPrice(remaining), price) << remaining;
}

}  // namespace
}  // namespace Velmora
