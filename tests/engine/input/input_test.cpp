/*
 * Feeds in touches and keys between frames and checks how the frames that follow show them, so
 * that nothing quick is lost.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace Velmora {
namespace {

using enum TouchPhase;

TEST(Input, QuickTapsBetweenTwoFramesAreAllSeen) {
    TestEngine game;
    for (float x : {10.0f, 20.0f}) {
        InputFeed::TouchDown(0, {x, 5});
        InputFeed::TouchMove(0, {x, 8});
        InputFeed::TouchUp(0);
    }
    std::vector<std::pair<TouchPhase, Vec2>> seen;
    // Each frame shows one phase, so two taps take four frames. The move gets no frame of its own,
    // but its position turns up in Ended.
    for (game.RunFrames(); Input::TouchCount() > 0; game.RunFrames())
        seen.emplace_back(Input::GetTouch(0).phase, Input::GetTouch(0).position);
    EXPECT_EQ(seen, (decltype(seen){{Began, {10, 5}}, {Ended, {10, 8}}, {Began, {20, 5}}, {Ended, {20, 8}}}));
}

TEST(Input, FollowsTwoFingersAndIgnoresAThird) {
    TestEngine game;
    for (int finger : {7, 3, 9}) InputFeed::TouchDown(finger, {1, 1});
    game.RunFrames();
    for (int finger : {3, 9}) InputFeed::TouchMove(finger, {4, 5});
    game.RunFrames();
    // Finger 9 came while two were already followed, so neither its touch nor its move counts. The
    // order is that of arrival: 7 is at 0 and 3 at 1.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, Moved);
    EXPECT_EQ(Input::GetTouch(1).delta, Vec2(3, 4));

    InputFeed::CancelAllTouches();
    game.RunFrames();
    EXPECT_EQ(Input::GetTouch(1).phase, Canceled);
    game.RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, AKeyStruckBetweenFramesCountsForOneFrame) {
    TestEngine game;
    InputFeed::KeyDown("Up");
    InputFeed::KeyUp("Up");
    for (bool expected : {true, false}) {
        game.RunFrames();
        EXPECT_EQ(Input::WasKeyPressed("Up"), expected);
        // The key is up again before the frame begins, yet it counts as held for the one frame
        // that shows its press.
        EXPECT_EQ(Input::IsKeyHeld("Up"), expected);
    }
}

}  // namespace
}  // namespace Velmora
