#include "drive/monkey.h"

#include <gmock/gmock.h>

#include "support/playtest.h"

namespace Velmora {
namespace {

TEST(Monkey, CannotBreakANewGame) {
    Playtest game;
    Monkey(game, 1).Play(300);
}

TEST(Monkey, NoticesAPlayerWhoNeverGetsTheControlsBack) {
    Playtest game{"P . ."};
    game.Hub().onChangePlayable(false);
    EXPECT_THROW(Monkey(game, 1).GetBackToPlaying(), DriveError);
}

}  // namespace
}  // namespace Velmora
