/*
 * Drives a chain of three quests, each asking for two watched ads, through a running game and
 * checks what is shown, paid and saved. The fixture raises ad events at the hub and then lets game
 * time pass, because a payment and the move to the next quest follow the last count only after a
 * delay. Restarts and reloads in mid-chain show what the floor save carries over. The last test
 * does without the fixture, on a floor that has no chain.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "model/missions/tutorial_quest_definition.h"
#include "model/save/floor_save_data.h"
#include "support/playtest.h"
#include "support/wallet.h"
#include "views/world/tutorial_arrow.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

struct QuestTest : testing::Test {
    // The rewards differ so that a total tells who paid: 7 after "First", 107 after "Second", and
    // still 107 after "Third", which has no reward. A double payment of "First" would read 14.
    Playtest game{{.floor = {"P . . c"}, .quests = true, .content = R"({
      "AdQuest": {"abstract": true, "type": "TutorialQuestDefinition", "goalCount": 2,
                  "missionCountTypeAttribute": {"type": "MissionCount_Ads"}},
      "First": {"extends": "AdQuest", "id": "first", "description": "First task", "rewards": {"Reward_Coin": {"getAmount": 7}},
                "isUseTutorialArrow": true, "actOnStarted": {"TQResponse_LookOre": {"stoneDropitem": "Coal"}}},
      "Second": {"extends": "AdQuest", "id": "second", "description": "Second task", "rewards": {"Reward_Coin": {"getAmount": 100}}},
      "Third": {"extends": "AdQuest", "id": "third", "description": "Third task"},
      "TutorialChain": {"questLists": ["First", "Second", "Third"]}})"}};

    QuestSaveData& Saved() { return *game.SavedFloor().quest; }
    int Coins() { return SavedCurrency(game, "Coin"); }
    // No time passes between the events, so a count above the goal lands whole on the current
    // quest.
    void Count(int times) {
        for (int time = 0; time < times; ++time) game.Hub().onWatchedAds();
    }
    // Also true for the quest now running, not just for cleared ones: index 0 counts as reached
    // while it stands at 1/2.
    bool IsReached(int index) {
        return game.Hub().onIsClearQuest(game.Hub().getCurrentQuestImplementations()->questLists[index]);
    }
};

TEST_F(QuestTest, TheChainCountsPaysMovesOnAndEnds) {
    Count(1);
    game.Restart();
    game.Wait(1);
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"First task", "1/2"}));
    EXPECT_TRUE(IsReached(0));
    EXPECT_FALSE(IsReached(1));

    // With the one before the restart this makes four counts against a goal of two. The surplus is
    // dropped: the counter stops at 2/2 and "Second" begins at 0/2.
    Count(3);
    game.Wait(0.9f);
    EXPECT_TRUE(game.Shows("2/2"));
    EXPECT_EQ(Coins(), 0);
    game.Wait(2);
    EXPECT_EQ(Coins(), 7);
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"Second task", "0/2"}));
    EXPECT_TRUE(IsReached(1));

    for (int quest = 0; quest < 2; ++quest) {
        Count(2);
        game.Wait(3);
    }
    EXPECT_FALSE(game.Shows("task"));
    // A finished chain must not begin again when the floor is loaded anew.
    game.Restart();
    game.Wait(3);
    EXPECT_FALSE(game.Shows("task"));
    EXPECT_THAT(Saved().clearedQuestIDs, ElementsAre("first", "second", "third"));
    EXPECT_EQ(Coins(), 107);
}

TEST_F(QuestTest, QuittingBeforeOrAfterThePaymentPaysOnce) {
    // The first quit comes before the payment, so the 7 coins must be paid after the restart. The
    // second comes after it, so the 100 must not be paid again.
    for (const auto [quitAfter, coins, next] : {std::tuple{0.5f, 7, "second"}, {1.5f, 107, "third"}}) {
        Count(2);
        game.Wait(quitAfter);
        game.Restart();
        game.Wait(3);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Saved().currentQuestID, next);
    }
    EXPECT_THAT(Saved().clearedQuestIDs, ElementsAre("first", "second"));
}

TEST_F(QuestTest, LeavingTheFloorPaysWhatIsOwedInItsOwnCoin) {
    Count(2);
    for (const char* floor : {"ice_01", "quarry_01"}) {
        game.Hub().onChangeFloor(floor);
        // Waits for the old floor to go first, or WaitUntilReady could return at once on the floor
        // being left.
        ASSERT_TRUE(game.RunUntil([&] { return !game.IsReady(); }));
        game.WaitUntilReady();
        game.Wait(3);
        EXPECT_EQ(Coins(), 7) << floor;
    }
}

TEST_F(QuestTest, TheDebugClearStopsTheCounterAndWorksOnce) {
    game.Hub().onDebugEnforceQuestClear();
    // The second call and the two counts arrive while the first clear is still being settled. None
    // of them may reach "Second", whose progress stays 0.
    game.Hub().onDebugEnforceQuestClear();
    Count(2);
    game.Wait(5);
    EXPECT_EQ(Saved().currentQuestID, "second");
    EXPECT_EQ(Saved().currentQuestProgress, 0);
    EXPECT_EQ(Coins(), 7);
}

TEST_F(QuestTest, ASavedQuestThatLeftTheChainGivesWayToTheOneAfterTheLastCleared) {
    // Neither "gone" nor "also_gone" is in the chain, so "first" is the last cleared quest it
    // knows and "second" follows.
    Saved().currentQuestID = "gone";
    Saved().clearedQuestIDs = {"first", "also_gone"};
    game.ReloadScene();
    EXPECT_EQ(Saved().currentQuestID, "second");
}

TEST_F(QuestTest, TheArrowReachesItsTargetAndFadesWhenThatGoes) {
    game.Wait(1);
    const Ref<TutorialArrow> arrow = game.Stat().tutorialArrow;
    ASSERT_TRUE(arrow);
    // Heights are set to zero, so only the distance along the ground counts. Cell (3, 0) is the
    // "c" of the floor.
    EXPECT_LT(Distance(WithY(arrow->TrailEnd(), 0), WithY(Playtest::Cell(3, 0), 0)), 1.5f)
        << "the trail leads up to the stone, which is in the way itself";

    game.Stat().tutorialArrowTargetObject->SetActive(false);
    game.Wait(0.6f);
    EXPECT_FALSE(arrow->Self().IsActiveSelf());

    // The arrow has just faded out, so its alpha shows that a new target brings it back. This
    // target stays active, which leaves the end of the quest as the reason for the next fade.
    game.Hub().onGenerateTutorialArrow(SceneObject::Create("From"), SceneObject::Create("To"));
    game.Wait(0.6f);
    EXPECT_GT(arrow->mr->color.a, 0.1f);
    Count(2);
    game.Wait(0.6f);
    EXPECT_FALSE(arrow->Self().IsActiveSelf()) << "the quest's end takes it away";
}

TEST(Quests, AFloorWithoutAChainHasEverythingOpen) {
    Playtest game{"P ."};
    // Without a chain both calls must pass without effect, and a null quest counts as clear.
    game.Hub().onCallCheckQuestClear();
    game.Hub().onDebugEnforceQuestClear();
    EXPECT_TRUE(game.Hub().onIsClearQuest(nullptr));
    EXPECT_FALSE(game.Shows("0/1"));
}

}  // namespace
}  // namespace Velmora
