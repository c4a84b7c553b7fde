/*
 * Feeds raw touches to a real touch system and compares the events it raises, in order, as a
 * string of words. A stroke presses, slides for a number of frames and lifts, so its frame count
 * sets both how long the press lasts and how soon the next one follows. Positions passed with the
 * events are ignored.
 */
#include "systems/framework/touch_system.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/system_rig.h"

namespace Velmora {
namespace {

struct Touches : testing::Test {
    Touches() {
        reader = rig.systems.Add<TouchSystem>();
        GameEvent& hub = rig.Start().gameEvent;
        const auto note = [this](Signal<void(Vec3)>& signal, const char* word) {
            signal.Add([this, word](Vec3) { trace += word; });
        };
        note(hub.onOneTouchBegin, "begin ");
        note(hub.onOneTouchEnded, "end ");
        note(hub.onOneTouchCanceled, "cancel ");
        note(hub.onDoubleTouch, "double ");
        note(hub.onLongTouchBegin, "long ");
    }
    /// Slides a finger for some frames, lifts it, and gives what was raised since the last stroke.
    std::string Stroke(int frames, float pixelsAFrame = 0, int finger = 0) {
        InputFeed::TouchDown(finger, {100, 100});
        for (int frame = 1; frame <= frames; ++frame) {
            rig.RunFrames();
            InputFeed::TouchMove(finger, {100 + frame * pixelsAFrame, 100});
        }
        InputFeed::TouchUp(finger);
        // These two frames deliver the lift, and they count towards the gap before the next press.
        rig.RunFrames(2);
        return std::exchange(trace, "");
    }

    SystemRig rig{R"({"Cover": {"Canvas": {}, "Image": {"raycastTarget": true}}})"};
    Ref<TouchSystem> reader;
    std::string trace;
};

TEST_F(Touches, ASecondPressWithinTheWindowIsADoubleTap) {
    EXPECT_EQ(Stroke(2), "begin end ");
    EXPECT_EQ(Stroke(2), "begin double end ");
    // The third press comes as soon after the second as that did after the first, yet a double tap
    // does not start another. The fourth comes 18 + 2 frames after the third, a third of a second,
    // which is too late.
    EXPECT_EQ(Stroke(18), "begin end ");
    EXPECT_EQ(Stroke(2), "begin end ");
}

TEST_F(Touches, ALongTouchToleratesOnlyASlowSlide) {
    EXPECT_EQ(Stroke(45, 0), "begin end ");
    EXPECT_EQ(Stroke(120, 2), "begin long end ");
    EXPECT_EQ(Stroke(120, 4), "begin end ");
}

TEST_F(Touches, EveryTouchThatBeganEndsOrIsCancelled) {
    const auto afterAPause = [this](auto... stroke) {
        // Half a second of rest keeps the next press from counting as a double tap.
        rig.RunFrames(30);
        return Stroke(stroke...);
    };
    EXPECT_EQ(afterAPause(0, 0.0f, Input::mouseFingerId), "begin end ") << "within one frame";
    rig.engine.Spawn("Cover");
    EXPECT_EQ(afterAPause(3, 1.0f, Input::mouseFingerId), "begin cancel ") << "a mouse over the interface";
    EXPECT_EQ(afterAPause(3, 1.0f, 0), "begin end ") << "a finger over the interface";

    rig.RunFrames(30);
    InputFeed::TouchDown(0, {100, 100});
    rig.RunFrames();
    rig.Hub().onEnableTounch(false);
    // Switching off has already cancelled the touch, so this lift must not add an `end`.
    InputFeed::TouchUp(0);
    rig.RunFrames();
    EXPECT_EQ(trace, "begin cancel ") << "switched off midway";
}

TEST_F(Touches, APinchCountsFromTheFrameAfterTheSecondFingerLands) {
    InputFeed::TouchDown(0, {100, 100});
    rig.RunFrames();
    InputFeed::TouchDown(1, {200, 100});
    rig.RunFrames();
    // In the frame in which the second finger lands there is no earlier distance to compare with.
    // Afterwards the gap grows from 100 to 110 pixels, which gives 10.
    EXPECT_EQ(reader->PinchDelta, 0);
    InputFeed::TouchMove(1, {210, 100});
    rig.RunFrames();
    EXPECT_EQ(reader->PinchDelta, 10);
}

}  // namespace
}  // namespace Velmora
