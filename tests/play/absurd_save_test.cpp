#include <gmock/gmock.h>

#include <climits>

#include "drive/monkey.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_save_data.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

TEST(AbsurdSave, StartsAndCanBePlayed) {
    for (const int absurd : {INT_MAX, INT_MIN}) {
        SCOPED_TRACE(absurd);
        Playtest game{". . T . . . c", ". . . . . . .", ". . . . . . .", ". . . . . P ."};
        FloorSaveData& floor = game.SavedFloor();
        floor.minerCount = floor.minerAreaInsertedCoin = game.SavedGroup().level = absurd;
        floor.naturalResources.at(0)->unpickedDropCount = absurd;
        for (const auto& upgrade : game.SavedGroup().upgrades) upgrade->level = absurd;
        AdsSaveData& ads = game.Saved<AdsSaveData>();
        ads.isShowBanner = ads.isShowInterstitial = false;
        ads.noAdsDepriveDate = absurd > 0 ? INT64_MAX : INT64_MIN;
        game.Restart();
        Monkey(game, 1).GetBackToPlaying();
        EXPECT_THAT(game.SavedFloor().minerCount, testing::AllOf(testing::Ge(0), testing::Le(100)));
    }
}

}  // namespace
}  // namespace Velmora
