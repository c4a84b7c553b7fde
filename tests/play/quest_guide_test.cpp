// The guide arrow: its trail along the walkable way, and the leads to the stones a quest still needs when none of them
// is in view, to the pads where a load or a purchase goes.
#include <gmock/gmock.h>

#include <functional>

#include "ecs/collider_trigger_listener.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "model/components/drop_item_component.h"
#include "model/components/gate_components.h"
#include "model/components/minion_increase_area_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/player_input_component.h"
#include "model/components/release_point.h"
#include "model/components/upgrade_area_component.h"
#include "model/definitions/floor_group.h"
#include "model/game_constants.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "support/playtest.h"
#include "views/world/tutorial_arrow.h"

namespace Velmora {
namespace {

/// A quest for one piece of coal, the only one of its chain.
constexpr const char* digOneCoal = R"({
      "DigCoal": {"type": "TutorialQuestDefinition", "id": "dig_coal", "description": "Dig coal", "goalCount": 1,
                  "missionCountTypeAttribute": {"type": "MissionCount_BrakeBlock", "dropItem": ["Coal"]}},
      "TutorialChain": {"questLists": ["DigCoal"]}})";

/// Whether the arrow shows, and its trail ends within a unit of the cell.
bool IsTipNear(const Playtest& game, Vec3 cell) {
    const Ref<TutorialArrow> arrow = game.Stat().tutorialArrow;
    return arrow && arrow->Self().IsActiveSelf() && arrow->Target() && Length(WithY(arrow->TrailEnd() - cell, 0)) < 1;
}

// The copper is nearer, but the quest asks for coal.
struct QuestGuide : testing::Test {
    Playtest game{
        {.floor = {"P . . . . . . 1 . . . c", ". . . . . . . . . . . ."}, .quests = true, .content = digOneCoal}};

    bool IsShown() const {
        const Ref<TutorialArrow> arrow = game.Stat().tutorialArrow;
        return arrow && arrow->Self().IsActiveSelf() && arrow->Target();
    }
    float TipFrom(Vec3 cell) const { return Length(WithY(game.Stat().tutorialArrow->TrailEnd() - cell, 0)); }
};

TEST_F(QuestGuide, LeadsToTheStoneThatIsAskedForRightUpToIt) {
    game.Wait(2);
    ASSERT_TRUE(IsShown());
    EXPECT_LT(TipFrom(Playtest::Cell(11, 0)), 0.5f);

    game.Walk(Playtest::Cell(10, 1));
    game.Wait(1);
    ASSERT_TRUE(IsShown()) << "in view, and still led to";
    EXPECT_LT(TipFrom(Playtest::Cell(11, 0)), 0.5f);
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

/// The arrow is shown and its trail ends on the pad.
bool IsAimedAt(const Playtest& game, const Collider& pad) {
    const Ref<TutorialArrow> arrow = game.Stat().tutorialArrow;
    return arrow && arrow->Self().IsActiveSelf() && arrow->Target() &&
           Length(WithY(arrow->TrailEnd() - pad.Self().Position(), 0)) < 0.8f;
}

/// The solid things that one who walks along the trail runs into: his breadth, at the height of his middle.
std::vector<std::string> CrossedBy(const TutorialArrow& arrow, float breadth = 0.4f) {
    std::vector<std::string> crossed;
    for (float along = 0; along < arrow.TrailLength(); along += 0.1f)
        for (const Ref<Collider>& hit :
             Physics::OverlapSphere(arrow.TrailPoint(along) + Vec3{0, 1, 0}, breadth, allLayers, QueryTriggers::Ignore))
            if (hit->Self().tag != Tags::player) crossed.push_back(hit->Self().name);
    return crossed;
}

/// He stands behind the workshop, whose pad lies on its far side, and a quest sends him to that pad.
const PlaytestSetup behindTheWorkshop{
    .floor = {". . . . . . .", ". . . P . . .", ". . . . . . .", ". . . U . . .", ". . . . . . .", ". . . . . . ."},
    .quests = true,
    .content = R"({
      "Pickaxe": {"type": "TutorialQuestDefinition", "id": "pickaxe", "description": "Pickaxe", "goalCount": 1,
                  "missionCountTypeAttribute": {"type": "MissionCount_Upgrade", "upgradeType": "PlayerPickaxe"},
                  "isUseTutorialArrow": true, "actOnStarted": {"TQResponse_LookUpgradeArea": {}}},
      "TutorialChain": {"questLists": ["Pickaxe"]}})"};

TEST(GuideTrail, BendsAroundWhatStandsInTheWayAndEndsOnThePad) {
    Playtest game{behindTheWorkshop};
    game.Wait(2);
    const Ref<TutorialArrow> arrow = game.Stat().tutorialArrow;
    ASSERT_TRUE(arrow && arrow->Target());
    EXPECT_TRUE(IsAimedAt(game, *game.First<UpgradeAreaComponent>().collider));
    EXPECT_GT(arrow->Trail().size(), 2u) << "it bends";
    EXPECT_THAT(CrossedBy(*arrow), testing::IsEmpty());
}

// Between its searches the trail keeps to the way it found while he walks along it. Set down beside the workshop,
// where the way's next bend lies out of sight behind it, he is shown a way from there at once, not one through it.
TEST(GuideTrail, IsFoundAnewAtOnceWhereTheWaysNextBendIsOutOfSight) {
    Playtest game{behindTheWorkshop};
    game.Wait(2);
    const Ref<TutorialArrow> arrow = game.Stat().tutorialArrow;
    ASSERT_TRUE(arrow && arrow->Target());
    game.First<PlayerInputCompoennt>().owner->transform->SetPosition(Playtest::Cell(5, 3) + Vec3{0.5f, 0, 1.5f});
    game.RunFrames(1);
    // The new way passes the workshop's corner closer than his breadth, so only the trail's own line is held to it.
    EXPECT_THAT(CrossedBy(*arrow, 0.05f), testing::IsEmpty());
}

/// Holds a finger on the screen and turns it toward a point a little way along the trail, as one who only follows it
/// does, until he is on the pad. Gives the longest time that he made no headway.
float FollowTrailOnto(Playtest& game, const Collider& pad) {
    const Vec2 finger{270, 800};
    const auto onScreen = [](Vec3 world) {
        const Vec3 point = Camera::Main()->WorldToScreenPoint(world);
        return Vec2{point.x, -point.y};
    };
    float still = 0, longestStill = 0;
    Vec3 last = game.PlayerPosition();
    game.Down(finger);
    for (int frame = 0; frame < 60 * 40; ++frame) {
        const Vec3 at = game.PlayerPosition();
        if (Length(WithY(at - pad.Self().Position(), 0)) < 0.6f) break;
        const Ref<TutorialArrow> arrow = game.Stat().tutorialArrow;
        if (!arrow || !arrow->Target()) break;
        const Vec3 ahead = Normalized(WithY(arrow->TrailPoint(1.5f) - at, 0));
        game.Move(finger + Normalized(onScreen(at + ahead) - onScreen(at)) * 80.0f);
        still = Distance(game.PlayerPosition(), last) > 0.01f ? 0 : still + 1 / 60.0f;
        longestStill = std::max(longestStill, still);
        last = game.PlayerPosition();
    }
    game.Up();
    EXPECT_LT(Length(WithY(game.PlayerPosition() - pad.Self().Position(), 0)), 0.6f) << "he never got there";
    return longestStill;
}

// Where newcomers stood, behind the building, when a quest sent them to its pad.
TEST(GuideTrail, LeadsANewcomerOnTheFirstFloorRoundTheBuildingsWithoutAStop) {
    struct Case {
        const char* quest;
        Vec3 spot;
        std::function<const Collider&(const Playtest&)> pad;
    };
    const Case cases[] = {
        {"tutorial_pickaxe",
         {9.5f, 0, -10.4f},
         [](const Playtest& game) -> const Collider& { return *game.First<UpgradeAreaComponent>().collider; }},
        {"tutorial_hire",
         {21, 0, -9},
         [](const Playtest& game) -> const Collider& { return *game.First<MinionIncreaseAreaComponent>().collider; }},
    };
    for (const Case& test : cases) {
        Playtest game{{.quests = true}};
        game.Saved<PlayerInGameSaveData>().stoneList->knownItems = {"Coal", "Copper"};
        for (int quest = 0; quest < 9 && game.SavedFloor().quest->currentQuestID != test.quest; ++quest) {
            game.Hub().onDebugEnforceQuestClear();
            game.Wait(3);
        }
        ASSERT_EQ(game.SavedFloor().quest->currentQuestID, test.quest);
        game.Walk(test.spot);
        game.Wait(1);
        EXPECT_LT(FollowTrailOnto(game, test.pad(game)), 0.5f) << test.quest;
    }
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

TEST(QuestGuides, LeadToTheWorkshopForAPurchaseThatThePlayerCanPayFor) {
    Playtest game{{.floor = {". . . U . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", "P . . . . . ."},
                   .quests = true,
                   .content = R"({
      "Pickaxe": {"type": "TutorialQuestDefinition", "id": "pickaxe", "description": "Pickaxe", "goalCount": 1,
                  "missionCountTypeAttribute": {"type": "MissionCount_Upgrade", "upgradeType": "PlayerPickaxe"},
                  "actOnStarted": {"TQResponse_LookUpgradeArea": {}}},
      "TutorialChain": {"questLists": ["Pickaxe"]}})"}};
    const auto isAimed = [&] { return IsAimedAt(game, *game.First<UpgradeAreaComponent>().collider); };
    game.Wait(2);
    EXPECT_FALSE(isAimed()) << "not before there are coins to pay with";

    game.Hub().onIncreaseCurrency(game.Hub().getCurrentFloorGroup()->coinCurrency, 100000);
    EXPECT_TRUE(game.RunUntil(isAimed, 3));
}

// The only coal lies in a pocket that a row of copper closes off. The trail leads into the copper that opens the way,
// and once that is mined, on to the coal.
TEST(QuestGuides, LeadThroughTheStonesThatCloseOffTheOnlyStoneThatTheQuestNeeds) {
    Playtest game{{.floor = {"x x x x x x x", "x . . c . . x", "x x 1 1 1 x x", ". . . . . . .", ". . . P . . ."},
                   .quests = true,
                   .content = digOneCoal}};
    const auto tipNear = [&](Vec3 cell) { return IsTipNear(game, cell); };
    const auto copperTip = [&] {
        for (int column = 2; column <= 4; ++column)
            if (tipNear(Playtest::Cell(column, 2))) return column;
        return -1;
    };
    // Known, so that breaking the copper brings up no news.
    game.Saved<PlayerInGameSaveData>().stoneList->knownItems = {"Coal", "Copper"};
    ASSERT_TRUE(game.RunUntil([&] { return copperTip() >= 0; }, 5)) << "into the copper in the way";
    const int opening = copperTip();
    game.Walk(Playtest::Cell(opening, 3) + Axis::forward * 0.8f);
    ASSERT_TRUE(game.RunUntil([&] { return tipNear(Playtest::Cell(3, 1)); }, 30))
        << "and, once it is mined, to the coal";
}

// A wall parts the floor. The coal nearest to him lies across it, out of reach, and he is led to the one on his side.
// Set down across the wall, where that one is out of reach and the nearest, he is led to the other, which is no
// longer out of reach, though the ground has not changed.
TEST(QuestGuides, WeighAnewWhatIsOutOfReachOnceThePlayerStandsOnGroundCutOffFromWhereHeWas) {
    Playtest game{{.floor = {"c . . . . . . . . .", "x x x x x x x x x x", ". P . . . . . . . c"},
                   .quests = true,
                   .content = digOneCoal}};
    const auto tipNear = [&](Vec3 cell) { return IsTipNear(game, cell); };
    ASSERT_TRUE(game.RunUntil([&] { return tipNear(Playtest::Cell(9, 2)); }, 3));

    game.First<PlayerInputCompoennt>().owner->transform->SetPosition(Playtest::Cell(9, 0));
    EXPECT_TRUE(game.RunUntil([&] { return tipNear(Playtest::Cell(0, 0)); }, 3));
}

// The tent sells one miner a stay. Once he has bought one there, the trail leads him out of its area, and then back in.
TEST(QuestGuides, LeadOutOfTheTentsAreaAndBackInForEachMinerThatTheQuestStillWants) {
    Playtest game{{.floor = {". . . . . . .", ". . . T . . .", ". . . . . . .", ". . . . . . .", ". . . P . . ."},
                   .quests = true,
                   .content = R"({
      "Hire": {"type": "TutorialQuestDefinition", "id": "hire", "description": "Hire", "goalCount": 2,
               "missionCountTypeAttribute": {"type": "MissionCount_AddMinion"}},
      "TutorialChain": {"questLists": ["Hire"]}})"}};
    game.Hub().onIncreaseCurrency(game.Hub().getCurrentFloorGroup()->coinCurrency, 100000);
    const MinionIncreaseAreaComponent& area = game.First<MinionIncreaseAreaComponent>();
    const auto isInArea = [&](Vec3 point) {
        const ColliderBounds bounds = area.collider->Bounds();
        return std::abs(point.x - bounds.center.x) <= bounds.extents.x &&
               std::abs(point.z - bounds.center.z) <= bounds.extents.z;
    };
    ASSERT_TRUE(game.RunUntil([&] { return IsAimedAt(game, *area.collider); }, 3));
    game.Walk(area.collider->Self().Position());
    ASSERT_TRUE(game.RunUntil([&] { return game.SavedFloor().minerCount == 1; }, 5));

    ASSERT_TRUE(game.RunUntil([&] { return !isInArea(game.Stat().tutorialArrow->TrailEnd()); }, 1))
        << "led out, while the quest wants one more";
    const Vec3 out = game.Stat().tutorialArrow->TrailEnd();
    EXPECT_GT(Length(WithY(out - game.PlayerPosition(), 0)), 1.8f) << "far enough to be seen as a way to go";
    game.Walk(out);
    ASSERT_TRUE(game.RunUntil([&] { return IsAimedAt(game, *area.collider); }, 1)) << "and back in";
    game.Walk(area.collider->Self().Position());
    EXPECT_TRUE(game.RunUntil([&] { return game.SavedFloor().minerCount == 2; }, 5));
}

TEST(QuestGuides, LeadToTheGateOnceTheFloorIsClearAndItShows) {
    Playtest game{{.floor = {". . . . D . .", ". . . . . . .", ". . . . . . .", ". . . . P . .", ". . . . . . .",
                             ". . . . . . c"},
                   .quota = 11,
                   .quests = true,
                   .content = R"({
      "Coal": {"price": 5}, "QuarryCoalData": {"durability": 120, "resourceDropCount": 6},
      "Down": {"type": "TutorialQuestDefinition", "id": "down", "description": "Down", "goalCount": 1,
               "missionCountTypeAttribute": {"type": "MissionCount_FloorClear"}},
      "TutorialChain": {"questLists": ["Down"]}})"}};
    game.Saved<PlayerInGameSaveData>().stoneList->knownItems = {"Coal"};
    const NextFloorCanvasComponent& gate = game.First<NextFloorCanvasComponent>();
    const Collider& gatePad = *gate.triggerListener->Self().Get<Collider>();
    const Collider& drillPad = *game.First<CoalReleasePointComponent>().collider;

    game.Walk(Playtest::Cell(6, 5) + Axis::forward * 1.6f);
    game.Wait(3);
    for (const Ref<DropItemComponent>& drop : game.All<DropItemComponent>())
        if (!drop->isCaptured) game.Walk(drop->owner->transform->Position());
    ASSERT_TRUE(game.RunUntil([&] { return IsAimedAt(game, drillPad); }, 3)) << "coal enough for the quota";
    game.Walk(drillPad.Self().Position());
    ASSERT_TRUE(game.RunUntil([&] { return game.SavedFloor().isClear; }, 10));
    ASSERT_TRUE(game.RunUntil([&] { return IsAimedAt(game, gatePad); }, 8));
    EXPECT_TRUE(gate.canvasParent->IsActiveInHierarchy()) << "not before the gate shows";
    game.Walk(gatePad.Self().Position());
    game.Hub().onOneTouchEnded(gatePad.Self().Position());
    EXPECT_TRUE(game.RunUntil([&] { return !game.Stat().tutorialArrow->Self().IsActiveSelf(); }, 3))
        << "gone once the way down is taken";
}

}  // namespace
}  // namespace Velmora
