/*
 * Checks how save records store dates, compare and print. The date tests run under a fixed time
 * zone with daylight saving, because stored values hold UTC while the game reads wall-clock time.
 * The others build records directly and need no zone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/purchasing_save_data.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

class InCentralEurope : public testing::Test {
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) earlier = zone;
        // In this notation -1 means one hour ahead of UTC. tzset must follow each change, or the C
        // library may keep using the old zone.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        earlier ? setenv("TZ", earlier->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    // Empty when TZ was not set at all, in which case TearDown removes the variable again.
    std::optional<std::string> earlier;
};

TEST_F(InCentralEurope, BinaryDatesHoldUtcAndBothFormsGiveTheWallClockBack) {
    // Noon in July is 10:00 UTC, and the top bit is set on top of those ticks.
    EXPECT_EQ(ToBinaryDate(DateTime::Make(2027, 7, 1, 12)), INT64_MIN | DateTime::Make(2027, 7, 1, 10).ticks);
    // The two dates in March lie on either side of the hour skipped that night. The first and last
    // possible dates must survive although the zone offset would push them out of range.
    for (const DateTime local : {DateTime{}, DateTime::Make(2027, 3, 28, 1, 30), DateTime::Make(2027, 3, 28, 3, 30),
                                 DateTime{DateTime::maxTicks}}) {
        EXPECT_EQ(FromBinaryDate(ToBinaryDate(local)), local) << local.ToString();
        EXPECT_EQ(FromBinaryDate(local.ticks), local);
    }
    EXPECT_EQ(FromBinaryDate(INT64_MAX).ticks, DateTime::maxTicks);
}

TEST_F(InCentralEurope, StampsAndSalesFollowTheWallClock) {
    TestEngine engine;
    const PriceOffData sale(3600);
    const DateTimeRaw stamp(engine.clock.now.AddSeconds(0.75));
    engine.clock.now = engine.clock.now.AddSeconds(3599);
    EXPECT_EQ(sale.SecondsLeft(), 1);
    // The added 0.75 seconds are gone, as the stamp keeps whole seconds.
    EXPECT_EQ(stamp.ToDateTime(), DateTime::Make(2027, 1, 4, 9));
    EXPECT_EQ(DateTimeRaw().ToDateTime(), engine.clock.now);
}

TEST(SaveRecords, CompareByValueThroughTheirSectionsButNotByClaimedRewards) {
    PlayerInGameSaveData a, b;
    // Each record gets its own mission object, so equality has to look through the pointers.
    for (auto* record : {&a, &b}) record->missions->daily.push_back(std::make_shared<MissionSaveData>("dig"));
    a.missions->daily[0]->hasGot = true;
    a.missions->hasGotDailyCompletionistReward = true;
    EXPECT_TRUE(a == b);
    a.missions->daily[0]->progress = 1;
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(MinecartSaveData({1, 2}, DateTime{1}, false) == MinecartSaveData({1, 2}, DateTime{2}, false));
}

TEST(SaveRecords, PrintTheirFields) {
    const DailyOffersSaveData offers({std::make_shared<DailyOfferSaveData>("gift", true, 2)});
    EXPECT_EQ(ToString(offers), "dailyOffers: \n- id: gift, isRestFree: true, restOfferCount: 2\n");
    EXPECT_EQ(ToString(BrokenBridgeSaveData({1, 2}, DateTime::Make(2027, 1, 4), true)),
              "posID: (1, 2)\nfinishTime: 2027-01-04 00:00:00\nisRepairCompleted: true");
}

}  // namespace
}  // namespace Velmora
