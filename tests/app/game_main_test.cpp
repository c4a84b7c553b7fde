/*
 * Drives whole games through floor changes and level-ups by calling the hub's events, then
 * compares the hub's answers with the saved data. A change ends only after a fade, so each test
 * waits until the game is ready before it looks at the new floor.
 */
#include "app/game_main.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "model/economy/currency_definition.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "save/save_data_utility.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

TEST(FloorChanges, TheNextFloorLeadsThroughEveryGroupAndRoundAgain) {
    Playtest game;
    const std::vector<Ref<FloorGroup>> groups = game.Hub().getAllFloorGroups();
    for (int group = 0; group < std::ssize(groups); ++group) {
        const auto& floors = groups[group]->floors;
        for (int index = 0; index < std::ssize(floors); ++index) {
            // Fetched anew in each round, because a floor change destroys the old hub along with
            // its scene.
            GameEvent& hub = game.Hub();
            const std::string id = floors[index]->id;
            ASSERT_EQ(hub.getCurrentFloorDefinition()->id, id);
            EXPECT_EQ(hub.getCurrentFloorGroupIndex(), group);
            EXPECT_EQ(hub.getCurrentFloorIndex(), index);
            EXPECT_EQ(hub.getIsLastFloorInGroup(id), floors[index] == floors.back());
            EXPECT_EQ(hub.getIsLastFloor(id), floors[index] == groups.back()->floors.back());
            EXPECT_EQ(game.SavedGroup().level, 1);
            hub.onNextFloor();
            hub.onNextFloor();  // a second request during the fade skips no floor
            game.WaitUntilReady();
        }
    }
    // After the last floor of the last group the way leads back to the very first.
    EXPECT_EQ(game.SavedFloor().id, groups[0]->floors[0]->id);
    EXPECT_FALSE(game.Hub().getIsLastFloorInGroup("nowhere"));
    // An unknown id falls back to the first floor instead of giving null.
    EXPECT_TRUE(game.Hub().getFloorDefinition("nowhere") == groups[0]->floors[0]);
}

TEST(FloorChanges, ALevelUpStartsTheGroupAfresh) {
    Playtest game;
    const Ref<FloorGroup> group = game.Hub().getCurrentFloorGroup();
    // Without rewards, the coins' final count comes from the reset alone.
    group->levelUpRewards.clear();
    auto& balances = game.Saved<PlayerInGameSaveData>().currencies->current;
    // Copies the shared pointer out of the list, so the balance can still be read even if the
    // reset drops its entry.
    const auto coins = *balances.insert(balances.begin(), std::make_shared<CurrencySaveData>(group->coinCurrency->id));
    coins->count = 500;
    game.SavedFloor().isClear = true;
    game.SavedGroup().upgrades.push_back(std::make_shared<UpgradeSaveData>("PlayerPickaxe"));

    game.Hub().onLevelUpFloorGroup(group);
    // Checked before the wait: coins and upgrades are cleared within the call itself, not with the
    // new scene.
    EXPECT_EQ(coins->count, 0);
    EXPECT_TRUE(game.SavedGroup().upgrades.empty());
    game.WaitUntilReady();
    EXPECT_EQ(game.SavedGroup().level, 2);
    EXPECT_EQ(game.SavedGroup().floors.size(), group->floors.size());
    EXPECT_FALSE(game.SavedFloor().isClear);
}

TEST(FloorChanges, ReloadsLeaveNothingOfTheOldSceneBehind) {
    Playtest game;
    std::vector<int> objectCounts;
    for (int reload = 0; reload < 6; ++reload) {
        const Ref<GameEvent> oldHub = &game.Hub();
        game.Hub().onChangePlayable(false);
        EXPECT_FALSE(game.Stat().playable);
        // Still pending when the floor changes, so it fails the test if it ever runs.
        game.Hub().onTweenDelay(2, [] { ADD_FAILURE() << "a sequence outlived its scene"; });
        game.Hub().onChangeFloor(game.SavedFloor().id);
        game.Hub().onChangeFloor(game.SavedFloor().id);
        game.WaitUntilReady();
        EXPECT_FALSE(oldHub);
        EXPECT_TRUE(game.Stat().playable);
        objectCounts.push_back(Scenes::ObjectCount());
    }
    // Compares the sixth reload with the second, leaving the first out as a warm-up; anything that
    // each reload left behind would add up in between.
    EXPECT_EQ(objectCounts.back(), objectCounts[1]);
}

}  // namespace
}  // namespace Velmora
