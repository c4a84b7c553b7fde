// The guide arrow that leads to the stones a quest still needs, when none of them is in view.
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
    float TipFrom(Vec3 cell) const {
        const Vec3 tip = game.Stat().tutorialArrow->Self().TransformPoint({0, 0, 1});
        return Length(WithY(tip - cell, 0));
    }
};

TEST_F(QuestGuide, LeadsToTheStoneThatIsAskedForUntilOneIsInView) {
    game.Wait(2);
    ASSERT_TRUE(IsShown());
    EXPECT_LT(TipFrom(Playtest::Cell(11, 0)), 0.5f);

    game.Walk(Playtest::Cell(10, 1));
    game.Wait(1);
    EXPECT_FALSE(IsShown()) << "the coal is in view";

    game.Walk(Playtest::Cell(0, 1));
    game.Wait(2);
    ASSERT_TRUE(IsShown()) << "out of view again";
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
    const Vec3 tip = arrow->Self().TransformPoint({0, 0, 1});
    EXPECT_LT(Length(WithY(tip - Playtest::Cell(2, 0), 0)), 3) << "still at the drill, not at the coal";
}

}  // namespace
}  // namespace Velmora
