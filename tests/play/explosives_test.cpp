/*
 * Plays with explosive charges on one small floor: the stones and miners around them, the button
 * that places them, the panel that sells more and the box that opens it. Stock is added through
 * the hub, the player is walked up to face a stone, and the button is pressed; the rest is read
 * from events and game state. The waits pin the fuse to between 2.9 and 3.2 seconds.
 */
#include <gmock/gmock.h>

#include "model/components/explosive_components.h"
#include "model/components/menu_components.h"
#include "model/components/natural_resource_component.h"
#include "model/components/porter_component.h"
#include "model/definitions/explosive_item_attribute.h"
#include "model/economy/currency_definition.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "support/playtest.h"
#include "support/services.h"
#include "views/hud/explosive_canvas.h"

namespace Velmora {
namespace {

using Mode = ExplosiveButton::ButtonMode;

// Cells are named column first, from 0. The stones are at (4, 2), (5, 2) and (4, 3) in the middle
// and at (9, 0) and (10, 0) in the corner, and the counts expected in the tests follow from these
// places.
struct Explosives : testing::Test {
    // The player is too weak to break a stone meanwhile.
    Playtest game{
        {.floor = {". X . . . . . . . c c", ". . . . . . . . . . .", ". P . . c c . . . . .", ". . . . c . . . . . .",
                   ". . . . . . . . . . .", ". . T . . . . D . . .", ". . . . . . . . . . ."},
         .content = R"({
      "Player": {"EntityComponent": {"components": {"NaturalResourceCollectorComponent": {"initialCollectEfficiency": 0}}}},
      "PlayerPickaxe": {"initValue": 1}, "MinerPickaxe": {"initValue": 1},
      "ResourcesData": {"explosivePriceOff": {"productDefinition": {"uniqueID": "test_tnt"}, "iconList": ["star"], "time": 60}}})"}};

    // A first find would open a panel.
    Explosives() { game.Saved<PlayerInGameSaveData>().stoneList->knownItems = {"Coal"}; }

    static Ref<ExplosiveItemAttribute> Tnt() { return Assets::Find<ExplosiveItemAttribute>("TNT"); }
    int Stock() const { return game.Hub().getExplosiveCount(Tnt()); }
    Mode ButtonMode() const { return game.First<ExplosiveUIComponent>().canvas->explosiveButton->buttonMode; }
    SceneObject& Box() const { return *game.First<TNTBoxComponent>().owner->sceneObject; }

    /// Comes up to a cell from the left, and so faces the one beyond it.
    void FaceRightFrom(int column, int row) {
        game.Walk(Playtest::Cell(column - 1, row));
        game.Walk(Playtest::Cell(column, row));
        game.Wait(0.2f);
    }
};

TEST_F(Explosives, BreakTheStonesAroundTheirTileAndRunningOutBringsASale) {
    int sales = 0, escapes = 0, broken = 0;
    game.Hub().onFinishCollect.Add([&](auto) { ++broken; });
    game.Hub().onStartPriceOff.Set([&](auto) { ++sales; });
    game.Hub().onEscapeExplosiveItem.Add([&](auto) { ++escapes; });
    EXPECT_FALSE(game.HasButton("PlaceTnt"));

    game.Hub().onAddExplosiveItemCount(Tnt(), 1);
    FaceRightFrom(2, 2);
    game.Walk(Playtest::Cell(2, 2) + 0.6f * Axis::right);
    // The charge lands on (3, 2). That cell touches (4, 2) by a side and (4, 3) by a corner, while
    // (5, 2) is two columns off.
    game.Press("PlaceTnt");
    EXPECT_EQ(Stock(), 0);
    EXPECT_EQ(ButtonMode(), Mode::Disabled);
    game.Wait(1);
    game.Wait(1.9f);
    // One call comes for each stone in reach: two here, and one more for the second charge.
    EXPECT_EQ(escapes, 2);
    EXPECT_EQ(broken, 0);
    game.Wait(0.3f);
    EXPECT_EQ(broken, 2) << "the stone two cells away stands";
    game.Wait(15);
    EXPECT_EQ(sales, 0) << "the first charge ever brings no sale";

    // The second charge is the first one again, out of the pool.
    game.Hub().onAddExplosiveItemCount(Tnt(), 1);
    game.Walk(Playtest::Cell(2, 0));
    FaceRightFrom(8, 0);
    // With a stone on (9, 0) the charge goes down on (8, 0) and reaches only that one. On (9, 0)
    // itself it would reach (10, 0) too, and broken would be 4.
    game.Press("PlaceTnt");
    game.Wait(3.2f);
    EXPECT_EQ(broken, 3) << "a stone in front keeps the charge at the player's feet";
    EXPECT_EQ(escapes, 3);
    EXPECT_EQ(game.All<ExplosiveItemComponent>().size(), 1);
    // 3.2 and 6 seconds make 9.2, which is still too early for the sale; one more second brings
    // it.
    game.Wait(6);
    EXPECT_EQ(sales, 0);
    game.Wait(1);
    EXPECT_EQ(sales, 1);
}

TEST_F(Explosives, MinersLeaveAStoneThatIsAboutToBlow) {
    game.SavedFloor().minerCount = 2;
    game.ReloadScene();
    // Taken after the reload, so that the reference belongs to the porter of the new scene.
    const auto& chain = game.First<PorterComponent>().followingList;
    ASSERT_TRUE(game.RunUntil([&] { return chain.size() == 2; }));
    game.Hub().onAddExplosiveItemCount(Tnt(), 1);
    FaceRightFrom(3, 2);
    // The line gets shorter when a miner leaves it to work on a stone.
    ASSERT_TRUE(game.RunUntil([&] { return chain.size() < 2; }));
    game.Wait(1);

    game.Press("PlaceTnt");
    game.Wait(0.4f);
    // With the 0.4 seconds above, the miner has to be back within 2.4 seconds of the press, before
    // the charge goes off.
    EXPECT_TRUE(game.RunUntil([&] { return chain.size() == 2; }, 2));
    game.Wait(1.5f);
}

TEST_F(Explosives, TheButtonFollowsTheAimAndTheStockSurvivesARestart) {
    game.Hub().onAddExplosiveItemCount(Tnt(), 3);
    game.Restart();
    EXPECT_EQ(Stock(), 3);
    EXPECT_TRUE(game.HasButton("PlaceTnt"));
    EXPECT_EQ(ButtonMode(), Mode::Disabled);

    FaceRightFrom(3, 2);
    EXPECT_EQ(ButtonMode(), Mode::Enabled);
    game.Hub().onChangePlayable(false);
    EXPECT_EQ(ButtonMode(), Mode::Disabled);
    // This call goes past the button, so the refusal has to come from behind it while play is
    // halted.
    game.Hub().onPutUpExplosiveItem(&game.First<ExplosiveItemCollectorComponent>());
    EXPECT_EQ(Stock(), 3);
    game.Hub().onChangePlayable(true);
    EXPECT_EQ(ButtonMode(), Mode::Enabled);
    game.Walk(Playtest::Cell(1, 3));
    EXPECT_EQ(ButtonMode(), Mode::Disabled);
}

TEST_F(Explosives, AnEmptyButtonSellsMoreForTokensOrAnAd) {
    const auto token = Assets::Find<CurrencyDefinition>("Token");
    game.Hub().onSetCurrency(token, 95);
    // A count of 0 leaves the stock empty but brings the button up, and a press on it then opens
    // the panel.
    game.Hub().onAddExplosiveItemCount(Tnt(), 0);
    FaceRightFrom(3, 2);
    game.Press("PlaceTnt");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Stat().playable);

    // Each charge costs 40: 95 falls to 55 and then to 15, which is too little for the third
    // press.
    for (int press = 0; press < 3; ++press) game.Press("BuyTnt");
    EXPECT_EQ(Stock(), 2);
    EXPECT_EQ(game.Hub().getCurrencyCount(token), 15);
    game.Press("TntForAd");
    // An ad that is closed pays nothing; only the one watched later adds a charge.
    CloseAd(game);
    EXPECT_EQ(Stock(), 2);
    game.Wait(5);
    game.Press("TntForAd");
    WatchAd(game);
    EXPECT_EQ(Stock(), 3);
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"3", "4"}));

    game.Press("Close");
    EXPECT_TRUE(game.Stat().playable);
    EXPECT_EQ(ButtonMode(), Mode::Enabled);
}

TEST_F(Explosives, TheBoxComesAfterTheFirstChargeAndOpensThePanelOnceAVisit) {
    game.Hub().onAddExplosiveItemCount(Tnt(), 1);
    FaceRightFrom(3, 2);
    game.Press("PlaceTnt");
    game.Wait(9.5f);
    EXPECT_FALSE(Box().IsActiveSelf());
    ASSERT_TRUE(game.RunUntil([&] { return Box().IsActiveSelf() && game.Stat().playable; }));
    // Once play goes on, the box must have reached its full size.
    EXPECT_NEAR(Box().LocalScale().x, 1, 0.001);

    game.Restart();
    EXPECT_TRUE(Box().IsActiveSelf());
    for (int visit = 0; visit < 2; ++visit) {
        game.Walk(Playtest::Cell(1, 1));
        game.Wait(0.5f);
        ASSERT_TRUE(game.Shows("More TNT"));
        game.Press("Close");
        game.Wait(1);
        // Neither standing there nor a tap may open the panel again. Walking off to (1, 3) is what
        // makes the next visit count as a new one.
        game.Tap({270, 600});
        game.Wait(0.5f);
        EXPECT_FALSE(game.Shows("More TNT"));
        game.Walk(Playtest::Cell(1, 3));
    }
}

}  // namespace
}  // namespace Velmora
