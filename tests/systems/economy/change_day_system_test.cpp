/*
 * Checks when the change of day is raised, by moving the clock and the saved logout dates by hand.
 * `info` outlives each scene, as a save would, while every start builds a new master system around
 * it and subscribes the counter again.
 */
#include "systems/economy/change_day_system.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "model/save/player_save_data.h"
#include "support/system_rig.h"

namespace Velmora {
namespace {

struct ChangeDay : testing::Test, SystemRig {
    std::shared_ptr<PlayerInfoSaveData> info = std::make_shared<PlayerInfoSaveData>();
    int changes = 0;

    void StartScene() {
        systems.Add<ChangeDaySystem>(info);
        Start().gameEvent.onChangeDay.Add([this] { ++changes; });
        master->InitializeAllSystem();
    }
    // A launch differs from a mere scene start in that the last session's logout date becomes the
    // previous one.
    void Launch() {
        info->lastLogoutDate = info->currentLogoutDate;
        StartScene();
    }
    void PassTo(DateTime time, bool isSaved) {
        engine.clock.now = time;
        if (isSaved) info->currentLogoutDate = DateTimeRaw(time);
        RunFrames(2);
    }
};

TEST_F(ChangeDay, FiresOnceForADateAcrossScenesLaunchesAndMidnight) {
    Launch();
    StartScene();
    Launch();
    EXPECT_EQ(changes, 1);

    PassTo(DateTime::Make(2027, 1, 4, 23, 59, 57), true);
    EXPECT_EQ(changes, 1);
    PassTo(DateTime::Make(2027, 1, 5), false);
    EXPECT_EQ(changes, 2);
    Launch();
    PassTo(DateTime::Make(2027, 1, 5, 0, 0, 2), true);
    StartScene();
    EXPECT_EQ(changes, 2);

    // The save at 0:00:02 came before the latest scene start, so the running scene lets January 6
    // pass and the next start raises it.
    PassTo(DateTime::Make(2027, 1, 6, 1), false);
    EXPECT_EQ(changes, 2) << "no save has armed it";
    StartScene();
    EXPECT_EQ(changes, 3);
}

TEST_F(ChangeDay, TheSpaceKeyWorksInDebugModeOnly) {
    Launch();
    for (bool isDebug : {false, true}) {
        changes = 0;
        Hub().getIsDebugMode.Set([isDebug] { return isDebug; });
        InputFeed::KeyDown("Space");
        RunFrames(2);
        InputFeed::KeyUp("Space");
        RunFrames();
        EXPECT_EQ(changes, isDebug ? 1 : 0);
    }
}

}  // namespace
}  // namespace Velmora
