/*
 * Checks the counters behind missions, one by one and side by side, without opening the mission
 * menu. A test starts missions from a small catalogue, feeds them through hub events or real
 * mining, and reads the progress object that the counter writes to. Counter and test share that
 * object, so it can still be read after the mission has ended.
 */
#include <gmock/gmock.h>

#include "model/components/drop_item_component.h"
#include "model/components/natural_resource_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/natural_resource_data.h"
#include "model/economy/currency_definition.h"
#include "model/economy/upgrade_type.h"
#include "model/missions/mission_counter.h"
#include "model/missions/mission_definition.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

// No mission here sets a goal of its own, so the default of 10 holds for all of them.
struct MissionCounterTest : testing::Test {
    Playtest game{{.floor = {"P . . c . 1"}, .content = R"({
      "defaults": {"type": "NormalMissionDefinition", "goalCount": 10},
      "HeldCoal": {"id": "a", "missionCountTypeAttribute": {"type": "MIssionCount_CollectDropItem", "dropItem": "Coal"}},
      "NewCoal": {"id": "b", "missionCountTypeAttribute": {"type": "MIssionCount_CollectDropItem", "dropItem": "Coal", "isFromNow": true}},
      "Fuel": {"id": "c", "missionCountTypeAttribute": {"type": "MissionCount_DeliverCoal"}},
      "Crew": {"id": "d", "missionCountTypeAttribute": {"type": "MissionCount_AddMinion"}},
      "Sold": {"id": "e", "missionCountTypeAttribute": {"type": "MissionCount_SellDropItem"}},
      "Levels": {"id": "f", "missionCountTypeAttribute": {"type": "MissionCount_Upgrade", "upgradeType": "PlayerPickaxe"}},
      "AnyStone": {"id": "g", "missionCountTypeAttribute": {"type": "MissionCount_BrakeBlock"}},
      "CoalStone": {"id": "h", "missionCountTypeAttribute": {"type": "MissionCount_BrakeBlock", "dropItem": ["Coal"]}},
      "CrewStone": {"id": "i", "missionCountTypeAttribute": {"type": "MissionCount_BrakeBlockMinion"}},
      "Tokens": {"id": "j", "missionCountTypeAttribute": {"type": "MissionCount_CollectCurency", "currency": "Token"}}})"}};

    // Counters may raise the progress while the start is being announced, so the returned object
    // already includes any head start.
    std::shared_ptr<AMissionSaveData> Start(const std::string& name, int savedProgress = 0) {
        const auto mission = Assets::Find<AMissionDefinition>(name);
        const auto progress = mission->MakeProgress(savedProgress);
        game.Hub().onStartedMissionCount(mission, progress);
        return progress;
    }
};

TEST_F(MissionCounterTest, HeadStarts) {
    // Answers 12 held coal, more than the goal, so the first row below shows a head start being
    // cut to 10.
    game.Hub().onCheckCollectDropItem.Set([](auto) { return 12; });
    game.SavedFloor().insertedCoal = 6;
    game.SavedFloor().minerCount = 2;
    game.Stat().sellDropItemCount.SetElement("Copper", 4);
    game.Stat().sellDropItemCount.SetElement("Silver", 1);
    game.Stat().FindUpgrade("PlayerPickaxe")->level = 5;

    // Rows hold the mission, the saved progress and the progress after the start. From 0, a count
    // begins with what is already there, such as 4 + 1 = 5 sold, but NewCoal ignores the held 12.
    // Saved counts of coal and fuel stay as they are. For Levels, a saved 2 and level 5 give 7,
    // while a saved 5 stays 5.
    const std::tuple<const char*, int, int> cases[] = {{"HeldCoal", 0, 10}, {"HeldCoal", 3, 3}, {"NewCoal", 0, 0},
                                                       {"Fuel", 0, 6},      {"Fuel", 1, 1},     {"Crew", 0, 2},
                                                       {"Sold", 0, 5},      {"Levels", 2, 7},   {"Levels", 5, 5}};
    for (const auto& [name, saved, expected] : cases) {
        EXPECT_EQ(Start(name, saved)->progressCount, expected) << name << " from " << saved;
        // Ends this counter first, because the next row may start the same mission again.
        game.Hub().onEndedMissionCount(Assets::Find<AMissionDefinition>(name));
    }
}

TEST_F(MissionCounterTest, CountersSideBySideTakeOnlyWhatIsTheirs) {
    game.Saved<PlayerInGameSaveData>().stoneList->knownItems = {"Coal", "Copper"};
    const auto any = Start("AnyStone"), coal = Start("CoalStone"), crew = Start("CrewStone"), drops = Start("NewCoal");
    // The copper breaks with no collector named, so it counts for AnyStone alone. The player's
    // coal stone then counts for AnyStone and CoalStone, and neither counts for the crew.
    for (const auto stone : game.All<NaturalResourceComponent>())
        if (stone->naturalResourceData->dropItemAttribute->id == "Copper")
            game.Hub().onHitDamage(stone, 100000, nullptr);
    game.WalkToward("NaturalResourceComponent", 1.5f);
    ASSERT_TRUE(game.RunUntil([&] { return coal->progressCount == 1 && drops->progressCount > 0; }));
    EXPECT_EQ(any->progressCount, 2);
    EXPECT_EQ(crew->progressCount, 0);
}

TEST_F(MissionCounterTest, TheReportThatCrossesTheGoalCountsWholeAndIsTheLast) {
    // Other missions may already be running, so their number is taken before the start and
    // compared at the end.
    const size_t running = game.Stat().missionInstances.size();
    const auto tokens = Start("Tokens");
    game.Hub().onIncreaseCurrency(Assets::Find<CurrencyDefinition>("CoinQuarry"), 50);
    // Gains of 7 make 7 and then 14, which passes the goal of 10 and is not cut back. The third
    // gain comes after the mission has ended and adds nothing.
    for (int gain = 0; gain < 3; ++gain) game.Hub().onIncreaseCurrency(Assets::Find<CurrencyDefinition>("Token"), 7);
    EXPECT_EQ(tokens->progressCount, 14);
    EXPECT_TRUE(tokens->isCompleted);
    EXPECT_EQ(game.Stat().missionInstances.size(), running);
}

}  // namespace
}  // namespace Velmora
