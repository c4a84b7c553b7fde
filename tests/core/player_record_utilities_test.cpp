/*
 * Checks the two utilities that keep the player's record up to date: one counts launches and days
 * at set-up, the other counts seconds as frames run. Both reach the record through
 * settings.saveData, which the fixture points at its test store.
 */
#include <gmock/gmock.h>

#include "core/login_info_record_utility.h"
#include "core/play_time_record_utility.h"
#include "model/save/player_save_data.h"
#include "support/test_store.h"

namespace Velmora {
namespace {

struct PlayerRecords : testing::Test {
    PlayerRecords() {
        game.Load();
        settings.saveData = &game.store;
    }

    // Declared before settings, which holds a pointer into it, so it is destroyed last.
    TestStore game;
    CoreSettingsInstance settings;
};

TEST_F(PlayerRecords, LaunchesCountAndSoDoNewDaysWhileTheIdStays) {
    LoginInfoRecordUtility login;
    login.idCipher = {"0123456789012345", "0123456789012345"};
    const PlayerInfoSaveData& info = game.Get<PlayerInfoSaveData>();
    int launches = 0;
    // A day counts when the date moves forward: one hour past midnight is enough, a week's gap
    // adds one, and a clock set back adds none.
    for (const auto& [day, hour, days] : {std::tuple{4, 9, 2}, {4, 23, 2}, {5, 0, 3}, {12, 0, 4}, {1, 0, 4}}) {
        const DateTimeRaw previous = info.currentLoginDate;
        game.clock.now = DateTime::Make(2027, 1, day, hour);
        login.SetupAsync(&settings).Result();
        EXPECT_EQ(info.loginCount, ++launches);
        EXPECT_EQ(info.loginCountByDay, days) << launches;
        EXPECT_EQ(info.lastLoginDate, previous);
        EXPECT_THAT(login.idCipher.Decrypt(info.id),
                    testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}20270104090000"));
    }
}

TEST_F(PlayerRecords, PlayTimeCountsScaledSecondsIntoTheCurrentRecord) {
    PlayTimeRecordUtility().SetupAsync(&settings).Result();
    game.RunSeconds(2.5f);
    EXPECT_EQ(game.Get<PlayerInfoSaveData>().playTime, 2);

    // Replacing the record shows that the counter looks it up again and does not write to the old
    // one.
    game.store.Delete();
    game.engine->clocks.scale = 0;
    game.RunSeconds(2);
    // Whole seconds are paid out gradually: one at once and the other two over the next frames,
    // even with time stopped.
    PlayTimeCounter::Instance()->CountPlayTime(3);
    EXPECT_EQ(game.Get<PlayerInfoSaveData>().playTime, 1);
    game.RunFrames(5);
    EXPECT_EQ(game.Get<PlayerInfoSaveData>().playTime, 3);
}

}  // namespace
}  // namespace Velmora
