// The guide arrow: its trail along the walkable way, and the leads to the stones a quest still needs when none of them
// is in view, to the pads where a load or a purchase goes.
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "model/components/drop_item_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/player_input_component.h"
#include "model/components/release_point.h"
#include "model/components/upgrade_area_component.h"
#include "model/game_constants.h"
#include "model/save/player_in_game_save_data.h"
#include "support/playtest.h"
#include "views/world/tutorial_arrow.h"

namespace Velmora {
namespace {

// The copper is nearer, but the quest asks for coal; both lie out of view.
struct QuestGuide : testing::Test {
    Playtest game{{.floor = {"P . . . . . . 1 . . . c", ". . . . . . . . . . . ."}, .quests = true, .content = R"({
      "DigCoal": {"type": "TutorialQuestDefinition", "id": "dig_coal", "description": "Dig coal", "goalCount": 1,
                  "missionCountTypeAttribute": {"type": "MissionCount_BrakeBlock", "dropItem": ["Coal"]}},
      "TutorialChain": {"questLists": ["DigCoal"]}})"}};

    bool IsShown() const {
        const Ref<TutorialArrow> arrow = game.Stat().tutorialArrow;
        return arrow && arrow->Self().IsActiveSelf() && arrow->Target();
    }
    float TipFrom(Vec3 cell) const { return Length(WithY(game.Stat().tutorialArrow->TrailEnd() - cell, 0)); }
};

TEST_F(QuestGuide, LeadsToTheStoneThatIsAskedForUntilOneIsInView) {
    game.Wait(2);
    ASSERT_TRUE(IsShown());
    EXPECT_LT(TipFrom(Playtest::Cell(11, 0)), 1.2f) << "beside the stone, which is in the way itself";

    game.Walk(Playtest::Cell(10, 1));
    game.Wait(1);
    EXPECT_FALSE(IsShown()) << "the coal is in view";

    game.Walk(Playtest::Cell(0, 1));
    game.Wait(2);
    ASSERT_TRUE(IsShown()) << "out of view again";
    EXPECT_LT(TipFrom(Playtest::Cell(11, 0)), 1.2f);
}

TEST_F(QuestGuide, GoesWhenTheQuestIsMet) {
    game.Wait(2);
    ASSERT_TRUE(IsShown());
    game.Hub().onDebugEnforceQuestClear();
    game.Wait(3);
    EXPECT_FALSE(IsShown());
}

TEST(QuestGuides, LeaveTheArrowToAQuestThatPointsAtSomethingElse) {
    Playtest game{{.floor = {". . D . . . . . . . . .", "P . . . . . . . . . . c"}, .quests = true, .content = R"({
      "Fuel": {"type": "TutorialQuestDefinition", "id": "fuel", "description": "Fuel", "goalCount": 5,
               "missionCountTypeAttribute": {"type": "MissionCount_DeliverCoal"},
               "isUseTutorialArrow": true, "actOnStarted": {"TQResponse_LookDrill": {}}},
      "TutorialChain": {"questLists": ["Fuel"]}})"}};
    game.Wait(3);
    const Ref<TutorialArrow> arrow = game.Stat().tutorialArrow;
    ASSERT_TRUE(arrow && arrow->Target());
    const Vec3 tip = arrow->TrailEnd();
    EXPECT_LT(Length(WithY(tip - Playtest::Cell(2, 0), 0)), 3) << "still at the drill, not at the coal";
}

bool IsAimedAt(const Playtest& game, const Collider& pad) {
    const Ref<TutorialArrow> arrow = game.Stat().tutorialArrow;
    return arrow && arrow->Self().IsActiveSelf() && arrow->Target() &&
           Length(WithY(arrow->TrailEnd() - pad.Self().Position(), 0)) < 0.3f;
}

/// The solid things that a stretch of the trail runs into, at the height of a walker's middle.
std::vector<std::string> CrossedBy(const TutorialArrow& arrow) {
    std::vector<std::string> crossed;
    for (float along = 0; along < arrow.TrailLength(); along += 0.1f)
        for (const Ref<Collider>& hit :
             Physics::OverlapSphere(arrow.TrailPoint(along) + Vec3{0, 1, 0}, 0.2f, allLayers, QueryTriggers::Ignore))
            if (hit->Self().tag != Tags::player) crossed.push_back(hit->Self().name);
    return crossed;
}

// Behind the workshop, whose pad lies on its far side.
TEST(GuideTrail, BendsAroundWhatStandsInTheWayAndEndsOnThePad) {
    Playtest game{{.floor = {". . . . . . .", ". . . P . . .", ". . . . . . .", ". . . U . . .", ". . . . . . .",
                             ". . . . . . ."},
                   .quests = true,
                   .content = R"({
      "Pickaxe": {"type": "TutorialQuestDefinition", "id": "pickaxe", "description": "Pickaxe", "goalCount": 1,
                  "missionCountTypeAttribute": {"type": "MissionCount_Upgrade", "upgradeType": "PlayerPickaxe"},
                  "isUseTutorialArrow": true, "actOnStarted": {"TQResponse_LookUpgradeArea": {}}},
      "TutorialChain": {"questLists": ["Pickaxe"]}})"}};
    game.Wait(2);
    const Ref<TutorialArrow> arrow = game.Stat().tutorialArrow;
    ASSERT_TRUE(arrow && arrow->Target());
    EXPECT_TRUE(IsAimedAt(game, *game.First<UpgradeAreaComponent>().collider));
    EXPECT_GT(arrow->Trail().size(), 2u) << "it bends";
    EXPECT_THAT(CrossedBy(*arrow), testing::IsEmpty());
}

TEST(GuideTrail, EndsOnTheLiftsPadRatherThanAtTheLift) {
    Playtest game{
        {.floor = {". . . L . . .", ". . . . . . .", ". . . . . . .", "P . . . . . ."}, .quests = true, .content = R"({
      "Sell": {"type": "TutorialQuestDefinition", "id": "sell", "description": "Sell", "goalCount": 1,
               "missionCountTypeAttribute": {"type": "MissionCount_SellDropItem"},
               "isUseTutorialArrow": true, "actOnStarted": {"TQResponse_LookElevatorElevator": {}}},
      "TutorialChain": {"questLists": ["Sell"]}})"}};
    game.Wait(2);
    EXPECT_TRUE(IsAimedAt(game, *game.First<ResourceStorageSpaceComponent>().collider));
}

// A pack of six fills with one coal stone, while the quest wants more stones broken and points at them.
struct FullPack : testing::Test {
    Playtest game{
        {.floor = {". . D . . . . .", ". . . . . . . .", "P . . . . . . .", ". . . . . . . c", ". . . . . . . c"},
         .quests = true,
         .content = R"({
      "PlayerCapacity": {"initValue": 6}, "QuarryCoalData": {"durability": 12, "resourceDropCount": 6},
      "ResourcesData": {"randomSpawnRatio": 0},
      "Dig": {"type": "TutorialQuestDefinition", "id": "dig", "description": "Dig", "goalCount": 9,
              "missionCountTypeAttribute": {"type": "MissionCount_BrakeBlock", "dropItem": ["Coal"]},
              "isUseTutorialArrow": true, "actOnStarted": {"TQResponse_LookOre": {"stoneDropitem": "Coal"}}},
      "TutorialChain": {"questLists": ["Dig"]}})"}};

    FullPack() { game.Saved<PlayerInGameSaveData>().stoneList->knownItems = {"Coal"}; }

    const Collider& DrillPad() const { return *game.First<CoalReleasePointComponent>().collider; }
};

TEST_F(FullPack, TakesTheArrowToTheDrillAndGivesItBack) {
    game.Wait(2);
    const Ref<TutorialArrow> arrow = game.Stat().tutorialArrow;
    ASSERT_TRUE(arrow && arrow->Target());
    const Ref<Transform> stone = arrow->Target();
    EXPECT_FALSE(IsAimedAt(game, DrillPad()));

    game.First<PlayerInputCompoennt>().owner->GetComponent<NaturalResourceCollectorComponent>()->currentItemCapacity =
        6;
    game.Walk(Playtest::Cell(7, 4) - Axis::right * 1.6f);  // the stone that the quest does not point at
    game.Wait(3);
    for (const Ref<DropItemComponent>& drop : game.All<DropItemComponent>())
        if (!drop->isCaptured) game.Walk(drop->owner->transform->Position());
    ASSERT_TRUE(game.RunUntil([&] { return IsAimedAt(game, DrillPad()); }, 8)) << "the pack is full";

    game.Walk(DrillPad().Self().Position());
    ASSERT_TRUE(game.RunUntil([&] { return !IsAimedAt(game, DrillPad()); }, 4));
    game.Wait(0.5f);
    EXPECT_EQ(game.Stat().tutorialArrow->Target(), stone) << "the quest's own aim is back";
}

TEST(QuestGuides, LeadToTheWorkshopForAPurchase) {
    Playtest game{{.floor = {". . . U . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", "P . . . . . ."},
                   .quests = true,
                   .content = R"({
      "Pickaxe": {"type": "TutorialQuestDefinition", "id": "pickaxe", "description": "Pickaxe", "goalCount": 1,
                  "missionCountTypeAttribute": {"type": "MissionCount_Upgrade", "upgradeType": "PlayerPickaxe"},
                  "actOnStarted": {"TQResponse_LookUpgradeArea": {}}},
      "TutorialChain": {"questLists": ["Pickaxe"]}})"}};
    ASSERT_TRUE(game.RunUntil([&] { return IsAimedAt(game, *game.First<UpgradeAreaComponent>().collider); }, 3));
}

}  // namespace
}  // namespace Velmora
