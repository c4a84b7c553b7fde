/*
 * Lets a Monkey loose on whole games held by Playtest, one new and one with a crowded hand-laid
 * floor. Those two tests check nothing themselves, so it is an exception or a failure raised
 * during play that makes them fail. The other two concern who holds the player's controls: an open
 * card must keep them, and GetBackToPlaying must throw when nothing hands them back.
 */
#include "drive/monkey.h"

#include <gmock/gmock.h>

#include "engine/assets/asset.h"
#include "model/economy/currency_definition.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

TEST(Monkey, CannotBreakANewGame) {
    Playtest game;
    Monkey(game, 1).Play(300);
}

TEST(Monkey, CannotBreakAFloorWithEverythingWithinReach) {
    Playtest game{{.floor = {"C C 2 . $ K C C 3",  //
                             ". . . . . . . . .",  //
                             "~ ~ ^ ~ ~ ~ v ~ ~",  //
                             ". . . . . . . . .",  //
                             ". D . . . . L . .",  //
                             ". . . . . . . . .",  //
                             ". . . . P . . . X",  //
                             ". U . ? . . T . .",  //
                             ". . . . . . . . .",  //
                             "S = = = = = = G .",  //
                             ". . . . . . . . M",  //
                             "c C 1 C ? K C 1 ."},
                   .quota = 24}};
    for (const char* currency : {"CoinQuarry", "Token"})
        game.Hub().onIncreaseCurrency(Assets::Find<CurrencyDefinition>(currency), 5000);
    Monkey(game, 2).Play(600);
}

TEST(NewStoneCard, HoldsThePlayerWhateverElseEndsMeanwhile) {
    Playtest game{"P c"};
    game.WalkToward("NaturalResourceComponent", 1.5f);
    ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("NewStoneOk"); }));
    game.Hub().onShowShopPanel(0);
    game.Wait(1);
    game.Hub().onHideShopPanel();
    game.Wait(1);
    // The shop panel has opened and closed over the card by now. Closing it must not give back the
    // controls, since the card still waits for its button.
    EXPECT_FALSE(game.Stat().playable);
    EXPECT_FALSE(game.HasButton("Settings"));
    // As the end of a cart ride does.
    game.Hub().onChangePlayable(true);
    game.RunFrames();
    EXPECT_FALSE(game.Stat().playable);
    game.Press("NewStoneOk");
    EXPECT_TRUE(game.Stat().playable);
}

TEST(Monkey, NoticesAPlayerWhoNeverGetsTheControlsBack) {
    Playtest game{"P . ."};
    game.Hub().onChangePlayable(false);
    EXPECT_THROW(Monkey(game, 1).GetBackToPlaying(), DriveError);
}

}  // namespace
}  // namespace Velmora
