#include <gmock/gmock.h>

#include <climits>

#include "drive/monkey.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_save_data.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

TEST(AbsurdSave, StartsAndCanBePlayed) {
    // INT64_MIN and -1 decode to the first instant of the calendar. From 08:00, the seconds back to it, as a float,
    // reach past it.
    for (const auto [absurd, noAdsEnd] :
         {std::pair{INT_MAX, INT64_MAX}, {INT_MIN, INT64_MIN}, {INT_MIN, int64_t{-1}}}) {
        SCOPED_TRACE(noAdsEnd);
        Playtest game{{.floor{". . T . . . c", ". . . . . . .", ". . . . . . .", ". . . . . P ."},
                       .clock = DateTime::Make(2027, 1, 4, 8)}};
        FloorSaveData& floor = game.SavedFloor();
        floor.minerCount = floor.minerAreaInsertedCoin = game.SavedGroup().level = absurd;
        floor.naturalResources.at(0)->unpickedDropCount = absurd;
        for (const auto& upgrade : game.SavedGroup().upgrades) upgrade->level = absurd;
        AdsSaveData& ads = game.Saved<AdsSaveData>();
        ads.isShowBanner = ads.isShowInterstitial = false;
        ads.noAdsDepriveDate = noAdsEnd;
        game.Restart();
        Monkey(game, 1).GetBackToPlaying();
        EXPECT_THAT(game.SavedFloor().minerCount, testing::AllOf(testing::Ge(0), testing::Le(100)));
    }
}

}  // namespace
}  // namespace Velmora
