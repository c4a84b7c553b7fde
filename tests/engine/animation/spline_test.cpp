/*
 * Checks that a cart follows an L-shaped rail at an even pace, first by setting the elapsed time
 * by hand, which ends at 0 for the checks that follow, then by playing frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/animation/spline_container.h"
#include "engine/animation/spline_follower.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

TEST(SplineFollower, RunsEvenlyThroughTheKnotsAndStaysAtTheEnd) {
    TestEngine test(R"({"Rail": {"position": [10, 0, 0],
        "SplineContainer": {"knots": [[0, 0, 0], [0, 0, 2], [0, 0, 4], [2, 0, 4], [4, 0, 4]]},
        "children": {"Cart": {"SplineFollower": {"container": "..", "duration": 3}}}}})");
    const Ref<SceneObject> cart = test.Spawn("Rail")->Find("Cart");
    const Ref<SplineFollower> follower = cart->Get<SplineFollower>();

    for (auto [seconds, place] :
         {std::pair{3.0f, Vec3{14, 0, 4}}, {9, {14, 0, 4}}, {1.5f, {10, 0, 4}}, {0, {10, 0, 0}}}) {
        follower->SetElapsedTime(seconds);
        EXPECT_LT(Distance(cart->Position(), place), 0.001f) << "at " << seconds;
    }

    test.RunFrames(5);
    EXPECT_EQ(follower->ElapsedTime(), 0);
    follower->Play();
    // Three seconds are 180 frames, so one frame's step times 180 gives the length of the whole
    // curve, about 8.2. Stopping at 179 keeps the last frame out of the measurement.
    for (int frame = 0; frame < 179; ++frame) {
        const Vec3 before = cart->Position();
        test.RunFrames();
        ASSERT_NEAR(Distance(before, cart->Position()) * 180, 8.2f, 0.5f) << "in frame " << frame;
    }
    test.RunFrames(5);
    EXPECT_FALSE(follower->IsPlaying());
    EXPECT_LT(Distance(cart->Forward(), Axis::right), 0.02f);
}

}  // namespace
}  // namespace Velmora
