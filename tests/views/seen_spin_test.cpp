#include "views/world/seen_spin.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

float YawOf(const Transform& turned) { return Angle(turned.LocalRotation(), noRotation); }

// An item behind the camera keeps still, and stands as if it had spun all along once the camera turns to it; one set
// straight while unseen starts again from straight.
TEST(SeenSpin, TurnsOnlyInSightAndMakesUpTheMissedTurnThere) {
    TestEngine engine{R"({"Eye": {"Camera": {}}, "Item": {}})"};
    const Ref<SceneObject> eye = engine.Spawn("Eye");
    const Ref<SceneObject> ahead = engine.Spawn("Item"), behind = engine.Spawn("Item"), reset = engine.Spawn("Item");
    ahead->SetPosition({0, 0, 10});
    behind->SetPosition({0, 0, -10});
    reset->SetPosition({0, 0, -10});
    SeenSpin aheadSpin, behindSpin, resetSpin;
    for (int frame = 0; frame < 3; frame++) {
        aheadSpin.Turn(*ahead, 20);
        behindSpin.Turn(*behind, 20);
        resetSpin.Turn(*reset, 20);
    }
    EXPECT_NEAR(YawOf(*ahead), 60, 0.01f);
    EXPECT_NEAR(YawOf(*behind), 0, 0.01f);

    resetSpin.Forget();
    eye->SetRotation(Euler({0, 180, 0}));
    behindSpin.Turn(*behind, 20);
    resetSpin.Turn(*reset, 20);
    EXPECT_NEAR(YawOf(*behind), 80, 0.01f);
    EXPECT_NEAR(YawOf(*reset), 20, 0.01f);
}

// Out of sight a spin pauses rather than looking every frame, and makes up the whole pause once in sight.
TEST(SeenSpin, PausesOutOfSightAndCountsThePauseWhenSeen) {
    TestEngine engine{R"({"Eye": {"Camera": {}}, "Item": {"position": [0, 0, -10]}})"};
    const Ref<SceneObject> eye = engine.Spawn("Eye");
    const Ref<SceneObject> item = engine.Spawn("Item");
    SeenSpin spin;
    const Wait paused = spin.Spin(*item, 60);
    EXPECT_EQ(paused.seconds, SeenSpin::outOfSightPause);
    engine.RunSeconds(0.5f);
    eye->SetRotation(Euler({0, 180, 0}));
    EXPECT_EQ(spin.Spin(*item, 60).seconds, 0);
    EXPECT_NEAR(YawOf(*item), 30, 0.1f);
}

// Seen, a spin looks again only a pause's length later: an item that leaves the picture turns on unseen until then, and
// pauses at the next look.
TEST(SeenSpin, LooksAgainInSightOnlyAfterAPause) {
    TestEngine engine{R"({"Eye": {"Camera": {}}, "Item": {"position": [0, 0, 10]}})"};
    const Ref<SceneObject> eye = engine.Spawn("Eye");
    const Ref<SceneObject> item = engine.Spawn("Item");
    SeenSpin spin;
    EXPECT_EQ(spin.Spin(*item, 60).seconds, 0);
    engine.RunFrames();
    eye->SetRotation(Euler({0, 180, 0}));
    EXPECT_EQ(spin.Spin(*item, 60).seconds, 0);
    const float unseenTurn = YawOf(*item);
    EXPECT_GT(unseenTurn, 0);
    engine.RunSeconds(SeenSpin::outOfSightPause);
    EXPECT_EQ(spin.Spin(*item, 60).seconds, SeenSpin::outOfSightPause);
    EXPECT_NEAR(YawOf(*item), unseenTurn, 0.01f);
}

TEST(SeenSpin, CountsEverythingAsSeenWithoutACamera) {
    TestEngine engine{R"({"Item": {}})"};
    const Ref<SceneObject> item = engine.Spawn("Item");
    SeenSpin spin;
    spin.Turn(*item, 30);
    EXPECT_NEAR(YawOf(*item), 30, 0.01f);
    EXPECT_TRUE(Camera::MainSees({0, 0, -1000}, 0));
}

}  // namespace
}  // namespace Velmora
