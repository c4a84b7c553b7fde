// The newcomer who only follows the lead, and the count of panels that cut play off.
#include "drive/autoplay/autoplayer.h"
#include "drive/follow/follower.h"
#include "drive/player_sight.h"
#include "drive/sighted/eyes.h"
#include "model/components/bridge_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/player_input_component.h"
#include "model/save/floor_save_data.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

constexpr const char* digCoal = R"({
  "DigCoal": {"type": "TutorialQuestDefinition", "id": "dig_coal", "description": "Dig coal", "goalCount": 1,
              "missionCountTypeAttribute": {"type": "MissionCount_BrakeBlock", "dropItem": ["Coal"]}},
  "TutorialChain": {"questLists": ["DigCoal"]}})";

int CarriedPieces(const Playtest& game) {
    return static_cast<int>(game.Entities().GetFirstGroup<PlayerGroup>()->data6->dropItems.size());
}

// The guide arrow leads out of view to the coal; once the coal shows, the quest's words lead on to it, past the
// copper. The quest is met in about seven seconds, after which the newcomer would wander.
TEST(Follower, GoesWhereTheArrowAndTheQuestLead) {
    Playtest game{
        {.floor = {"P . . . . . . . . . . c", ". . . . . . . 1 . . . ."}, .quests = true, .content = digCoal}};
    Eyes eyes(game);
    const Following following = Follow(game, eyes, 7);

    EXPECT_GT(CarriedPieces(game), 0);
    EXPECT_LT(Distance(WithY(game.PlayerPosition(), 0), Playtest::Cell(11, 0)), 4) << "at the coal, 22 from the start";
    EXPECT_LT(following.stuck, 1);
}

// The coal shows beyond a row of crates, and the newcomer pushes straight at it before he tries another way.
TEST(Follower, CountsTheTimeThatItPushesAgainstAWall) {
    Playtest game{{.floor = {". . c . .", ". . . . .", "x x x x .", ". . . . .", ". . P . ."},
                   .quests = true,
                   .content = digCoal}};
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Dig coal"); }));
    Eyes eyes(game);
    const Following following = Follow(game, eyes, 3);
    EXPECT_GT(following.stuck, 0.2);
}

// The only coal lies across the water, which a broken bridge spans. The trail leads to the bridge, and there the
// newcomer presses what the world offers, so the bridge is mended, though he knows no more of bridges than of anything
// else.
TEST(Follower, IsLedToABrokenBridgeAndPressesItsPrompt) {
    Playtest game{{.floor = {". . c . .", ". . . . .", "~ ~ ^ ~ ~", ". . . . .", ". . . . .", ". . . . P"},
                   .quests = true,
                   .content = digCoal}};
    Eyes eyes(game);
    Follow(game, eyes, 10);
    EXPECT_TRUE(game.First<BridgeComponent>().isRepairStarted);
}

// On the map of a cleared area he goes on to the next, which stands out: the backdrop that closes a panel is no
// button that he sees, and of the area's panel he presses the button that goes, not a row of its list of floors.
TEST(Follower, FindsItsWayOnFromTheMap) {
    Playtest game{{.floor = {". . M . . . .", "P . . . . . ."}}};
    for (const auto& floor : game.SavedGroup().floors) floor->isClear = true;
    game.Walk(Playtest::Cell(2, 1));
    ASSERT_TRUE(game.RunUntil([&] { return !game.Stat().playable; }, 1)) << "the map is open";
    Eyes eyes(game);
    Follow(game, eyes, 8);
    EXPECT_TRUE(game.Stat().playable);
    EXPECT_EQ(game.SavedFloor().id, "ice_01");
}

// The campaign's first two floors as they are, played by one who knows nothing and follows only what the game shows:
// the second asks for more miners than its tent sells a stay.
TEST(Newcomer, ClearsTheFirstTwoFloorsLedOnlyByWhatTheGameShows) {
    Playtest game{{.keepsDataInMemory = true}};
    Eyes eyes(game);
    const Following first = Follow(game, eyes, 600, AutoGoal::NextFloor);
    EXPECT_LT(first.stuck, 30);
    const Following second = Follow(game, eyes, 2400, AutoGoal::NextFloor);
    EXPECT_LT(second.stuck, 30);
    EXPECT_EQ(game.SavedFloor().id, "quarry_03");
}

TEST(Interruptions, CountAPopUpThatNobodyAskedForButNotAMenuBehindItsButton) {
    Playtest game;
    game.stats = {};
    // Breaking the first coal brings up the new find.
    Autoplay(game, 60, AutoGoal::PopUp);
    ASSERT_TRUE(game.HasButton("NewStoneOk"));
    game.Wait(1);
    EXPECT_EQ(game.stats.interruptions, 1);

    game.Press("NewStoneOk");
    game.Wait(2);
    game.Press("Settings");
    game.Wait(1);
    ASSERT_TRUE(IsModalUp()) << "the menu stops play too";
    EXPECT_EQ(game.stats.interruptions, 1);
}

// The panels are looked for again only once there can be new ones, and a scene loaded anew brings all new ones.
TEST(Interruptions, CountThePanelsOfASceneLoadedAnew) {
    Playtest game;
    game.Wait(2);
    game.ReloadScene();
    game.stats = {};
    Autoplay(game, 60, AutoGoal::PopUp);
    ASSERT_TRUE(game.HasButton("NewStoneOk"));
    game.Wait(1);
    EXPECT_EQ(game.stats.interruptions, 1);
}

}  // namespace
}  // namespace Velmora
