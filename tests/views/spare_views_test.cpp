/*
 * Tries three views from the shipped templates inside a running game, by pressing buttons and
 * reading what is on screen. The fixture puts the reward button and the label on the stage canvas.
 * Each test sets a view up, runs frames so that the screen catches up, and then looks or presses.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "support/playtest.h"
#include "views/spare_views.h"

namespace Velmora {
namespace {

/// The shipped templates of the spare views on one canvas in the running game, out of each other's way.
struct SpareViews : testing::Test {
    Playtest game{"P . . c"};
    // The members are built in this order: the game must run before templates are looked up, and
    // Make needs the canvas as parent.
    Ref<SceneObject> canvas = Instantiate(Assets::FindTemplate("StageCompleted"));
    Ref<StageCompletedCanvas> stage = canvas->Get<StageCompletedCanvas>();
    Ref<FreeRewardButton> reward = Make<FreeRewardButton>("FreeReward", {0, -520});
    Ref<LabelPanel> label = Make<LabelPanel>("IconLabel", {0, 520});

    template <class View>
    Ref<View> Make(const char* name, Vec2 place) {
        const Ref<SceneObject> object = Instantiate(Assets::FindTemplate(name), canvas);
        object->Get<RectTransform>()->SetAnchoredPosition(place);
        return object->Get<View>();
    }

    /// The visible button of this object name.
    VisibleButton Button(const std::string& name) const {
        const std::vector<VisibleButton> buttons = game.OnScreen().buttons;
        const auto found = std::ranges::find(buttons, name, &VisibleButton::name);
        // Throwing ends the test with the missing name, where a default button could pass for a
        // disabled one.
        if (found == buttons.end()) throw DriveError(name + " is not on screen");
        return *found;
    }
};

TEST_F(SpareViews, TheNextStageButtonCallsEveryListenerItWasGiven) {
    int calls = 0;
    // A null listener must be accepted and add nothing.
    stage->ShowUI(nullptr);
    stage->ShowUI([&] { ++calls; });
    stage->ShowUI([&] { calls += 10; });
    game.RunFrames();
    EXPECT_TRUE(game.Shows("Stage complete!"));
    game.Press("NEXT");
    // The sum tells the listeners apart: 1 or 10 would mean that only one was called, 12 that the
    // first ran twice.
    EXPECT_EQ(calls, 11);
}

TEST_F(SpareViews, TheRewardButtonShowsWhatIsLeftAndTakesNoTapOnceDisabled) {
    int claims = 0;
    reward->button->onClick.Add([&] { ++claims; });
    reward->SetCountText(2);
    game.RunFrames();
    EXPECT_THAT(Button("Claim").labels, testing::ElementsAre("FREE", "2"));
    game.Press("Claim");
    EXPECT_EQ(claims, 1);

    reward->DisableButton();
    game.RunFrames();
    // The button must stay visible when disabled, since Button throws for one that is gone.
    EXPECT_FALSE(Button("Claim").isEnabled);
    game.Press("Claim");
    EXPECT_EQ(claims, 1);
}

TEST_F(SpareViews, TheLabelShowsTheIconAndWordsItIsGiven) {
    const auto coal = Assets::Find<Sprite>("coal");
    label->SetupUI(coal, "Twelve lumps");
    game.RunFrames();
    EXPECT_TRUE(game.Shows("Twelve lumps"));
    EXPECT_EQ(label->icon->sprite, coal);
}

}  // namespace
}  // namespace Velmora
