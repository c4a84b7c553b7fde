/*
 * Shows and hides one panel through its animator flag, with a half-second delay before the panel
 * goes inactive. The tests follow the flag, the panel's active state and the canvas's sorting
 * order, which is 8 while the panel is shown.
 */
#include "views/panel_switch.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/widgets/canvas.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

struct Panels : testing::Test {
    PanelSwitch& Make(PanelSwitch::OrderReset orderReset) {
        // This destroys the previous switch, so a reference from an earlier Make must not be used
        // again.
        panelSwitch.emplace(panel->Get<Animator>().Get(), 0.5f, orderReset);
        panelSwitch->canvas = canvas;
        return *panelSwitch;
    }
    bool Flag() { return panel->Get<Animator>()->GetBool("boo_show"); }

    TestEngine engine{R"({"Menu": {"Canvas": {}, "children": {"Panel": {"active": false,
        "Animator": {"controller": {"states": {"hidden": {"to": {"shown": "boo_show"}}, "shown": {}}}}}}}})"};
    Ref<Canvas> canvas = engine.Spawn("Menu")->Get<Canvas>();
    Ref<SceneObject> panel = canvas->Self().Child(0);
    // Declared last, so it is destroyed before the panel and engine that it works on.
    std::optional<PanelSwitch> panelSwitch;
};

TEST_F(Panels, GoOffAfterTheDelayAndGiveTheFrontBackWhenTheySay) {
    using enum PanelSwitch::OrderReset;
    for (const auto& [reset, orderWhileHiding, orderAfter] :
         {std::tuple{AtHide, 0, 0}, {AfterDelay, 8, 0}, {Never, 8, 8}}) {
        PanelSwitch& menu = Make(reset);
        int closings = 0;
        EXPECT_TRUE(menu.Show());
        EXPECT_FALSE(menu.Show());
        EXPECT_TRUE(Flag());
        EXPECT_TRUE(menu.Hide([&] { ++closings; }));
        EXPECT_FALSE(menu.Hide([&] { ++closings; }));
        EXPECT_FALSE(Flag());
        // The looks at 0.4 and 0.6 seconds fall on either side of the 0.5 second delay.
        engine.RunSeconds(0.4f);
        EXPECT_TRUE(panel->IsActiveSelf());
        EXPECT_EQ(canvas->sortingOrder, orderWhileHiding);
        engine.RunSeconds(0.2f);
        EXPECT_FALSE(panel->IsActiveSelf());
        EXPECT_EQ(canvas->sortingOrder, orderAfter);
        EXPECT_EQ(closings, 1);
    }
}

TEST_F(Panels, ShowingDuringTheDelayCallsTheHidingOff) {
    PanelSwitch& menu = Make(PanelSwitch::OrderReset::AfterDelay);
    menu.Show();
    menu.Hide([] { ADD_FAILURE(); });
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(menu.Show());
    // This runs well past the first delay, so a hiding still pending would call the failing
    // callback and return the order to 0.
    engine.RunSeconds(1);
    EXPECT_TRUE(panel->IsActiveSelf() && Flag());
    EXPECT_EQ(canvas->sortingOrder, 8);
}

}  // namespace
}  // namespace Velmora
