/*
 * Runs the UI helpers against one small panel and reads the result from its widgets. Most tests
 * start a routine on the bar, let RunSeconds or RunFrames move game time forward, and compare the
 * widget with the value expected at that moment. The others call a helper or send a pointer event
 * and look at the effect at once. Each test gets a panel of its own, so nothing carries over
 * between them.
 */
#include <gmock/gmock.h>

#include "engine/input/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "model/utility/lerp_utility.h"
#include "model/utility/routine_anim_utility_2d.h"
#include "model/utility/routine_utility.h"
#include "model/utility/transition_follow_button.h"
#include "model/utility/utility_types.h"
#include "model/utility/widget_utility.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

struct WidgetHelpers : testing::Test {
    // Declared before the panel and the widgets, which are initialised from it in this order.
    TestEngine game{R"({"Panel": {"Canvas": {}, "children": {
        "Bar": {"RectTransform": {"size": [200, 100]}, "Image": {"fillAmount": 0.2}},
        "Count": {"Text": {"text": "3/10"}},
        "Buy": {"TransitionFollowButton": {"followImages": ["Bar"], "pressedColor": "#000000"}}}}})",
                    RegisterUtilityTypes};
    Ref<SceneObject> panel = game.Spawn("Panel");
    Ref<Image> bar = panel->Find("Bar")->Get<Image>();
    Ref<Text> count = panel->Find("Count")->Get<Text>();
};

TEST_F(WidgetHelpers, BarsAndCountsPassThroughToTheirTargets) {
    bar->StartRoutine(LerpUtility::LerpFillBar(bar, 0.8f, 1));
    bar->StartRoutine(LerpUtility::LerpIntText(count, 5, 12, "/", "!", 1));
    // Three quarters of the way, the fill is 0.2 + 0.6 * 0.75 = 0.65. The count starts from the 3
    // on screen and stands at 4.5, shown as 4. The new total is there from the start, the suffix
    // only at the end.
    game.RunSeconds(0.75f);
    EXPECT_NEAR(bar->fillAmount, 0.65f, 0.02f);
    EXPECT_EQ(count->text, "4/12");
    game.RunSeconds(0.5f);
    EXPECT_EQ(bar->fillAmount, 0.8f);
    EXPECT_EQ(count->text, "5/12!");

    // With no time to run, the end text is due at once. A text whose part before the separator is
    // no whole number stays as it is; with an empty separator the total is left out.
    for (auto [shown, separator, expected] :
         {std::tuple{"x/10", "/", "x/10"}, {"3x/10", "/", "3x/10"}, {"9", "", "5m"}}) {
        count->SetText(shown);
        bar->StartRoutine(LerpUtility::LerpIntText(count, 5, 12, separator, "m", 0));
        EXPECT_EQ(count->text, expected);
    }
}

TEST_F(WidgetHelpers, ADelayIsNeverImmediateAndARepeatCanRewind) {
    int calls = 0;
    float latest = -1;
    RoutineUtility::StartDelay(bar, 0, [&] { ++calls; });
    // What the callback returns becomes the routine's time: it reaches 0.5, goes back to 0, and
    // stands near 0.25 after 0.75 seconds.
    RoutineUtility::StartRepeat(bar, [&](float time) { return (latest = time) >= 0.5f ? 0 : time; });
    EXPECT_EQ(calls, 0);
    game.RunSeconds(0.75f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(latest, 0.25f, 0.05f);
}

TEST_F(WidgetHelpers, ANewMoveTakesOverFromWhereTheOldOneStopped) {
    using namespace RoutineAnimUtility2D;
    const Ref<SceneObject> marker = SceneObject::Create("Marker");
    marker->SetPosition({0, 0, 7});
    const Routine first = MovingTo(bar, {10, 0}, 1, {}, EaseUtility::EaseType::Linear, marker);
    game.RunSeconds(0.5f);
    // Passing the first routine ends it at x = 5; left running, it would go on pulling the marker
    // towards x = 10. The targets have no depth, so z keeps its 7.
    MovingTo(bar, {5, 4}, 0.2f, first, EaseUtility::EaseType::QuadOut, marker);
    EXPECT_NEAR(marker->Position().x, 5, 0.4f);
    game.RunSeconds(1);
    EXPECT_LT(Distance(marker->Position(), Vec3{5, 4, 7}), 0.1f);
}

TEST_F(WidgetHelpers, AnElementIsBroughtBackOntoTheScreen) {
    using namespace ElementUIUtility;
    const Ref<RectTransform> element = &bar->GetRectTransform();
    element->SetAnchoredPosition({-2000, -2000});
    ConstraintPositionInsideScreen(element);
    // The y of GetPos grows downwards: the corner (0, 1) is the lower left one, and it lands at
    // the bottom left of the screen.
    EXPECT_LT(Distance(GetPos(element, 0, 1), Vec2(0, Screen::Height())), 0.01f);
    EXPECT_TRUE(IsOnLeftScreenSide(element));
    EXPECT_FALSE(IsOnTopScreenSide(element));
}

TEST_F(WidgetHelpers, PointerCallbacksAddUpAndMissingOnesAreSkipped) {
    int clicks = 0;
    EventTriggerUtility::AddEventTriggers(bar, {}, {}, {}, {}, [&] { clicks += 1; });
    EventTriggerUtility::AddEventTrigger(bar, [&] { clicks += 10; }, EventTriggerType::PointerClick);
    // Nothing was added for PointerDown, which must do no harm. The click runs both callbacks, and
    // 1 + 10 shows that neither replaced the other.
    for (EventTriggerType type : {EventTriggerType::PointerDown, EventTriggerType::PointerClick})
        bar->Self().Get<EventTrigger>()->OnPointer(type, {});
    EXPECT_EQ(clicks, 11);
}

TEST_F(WidgetHelpers, FollowersFadeWithThePressAndBack) {
    const Ref<Button> buy = ElementUIUtility::SetButton(panel, "Buy", [] {});
    buy->OnPointer(EventTriggerType::PointerDown, {});
    game.RunFrames(3);
    // Three frames into the fade, the bar is halfway from white to the black pressed colour.
    EXPECT_NEAR(bar->color.r, 0.5f, 0.01f);
    buy->OnPointer(EventTriggerType::PointerUp, {});
    game.RunSeconds(0.2f);
    EXPECT_EQ(bar->color, Color::White());
}

}  // namespace
}  // namespace Velmora
