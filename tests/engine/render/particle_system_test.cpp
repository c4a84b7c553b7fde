/*
 * Runs particle systems by game time and counts what they submit to a draw list. One test covers a
 * steady loop and how it ends, the other a burst that falls to a floor and destroys its object
 * when done. Particles are looked at only through Shown, which needs the camera object to be
 * alive.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

struct ParticleSystemTest : testing::Test {
    TestEngine engine{R"({
        "Eye": {"position": [0, 0, -100], "Camera": {}},
        "Smoke": {"ParticleSystem": {"loop": true, "rate": 10, "startLifetime": 2}},
        "Blast": {"position": [0, 2, 0],
                  "ParticleSystem": {"burst": 8, "speed": 3, "gravity": 30, "floor": 0, "startLifetime": 2,
                                     "stopAction": "Destroy"},
                  "children": {"Embers": {"ParticleSystem": {"burst": 1, "startLifetime": 3}}}}})"};
    Ref<SceneObject> eye = engine.Spawn("Eye");

    std::vector<DrawList::Item> Shown(Ref<ParticleSystem> system) {
        DrawList list;
        list.Begin(*Camera::Main(), Mat4{1});
        system->Submit(list);
        return list.blended;
    }
};

TEST_F(ParticleSystemTest, ALoopIsTheSameHoweverOftenItIsDrawnAndLivesOutWhenStopped) {
    const auto watched = engine.Spawn("Smoke")->Get<ParticleSystem>();
    const auto unwatched = engine.Spawn("Smoke")->Get<ParticleSystem>();
    for (int frame = 0; frame < 303; frame++) {
        engine.RunFrames();
        Shown(watched);
    }
    EXPECT_EQ(Shown(watched).size(), 20u);
    // Rate 10 times a lifetime of 2 seconds keeps 20 alive, even in a system that has never been
    // drawn before.
    EXPECT_EQ(Shown(unwatched).size(), 20u);
    // The next number is still the first of seed 1: particles must not use up the game's random
    // numbers, or effects would change its course.
    EXPECT_EQ(engine.random.Next(), SeededRandom{1}.Next());

    watched->Stop();
    engine.RunSeconds(1);
    EXPECT_TRUE(watched->IsPlaying());
    // Stopping ends only the emission: after 1 of their 2 seconds, the older half has gone.
    EXPECT_EQ(Shown(watched).size(), 10u);
    engine.RunSeconds(1.1f);
    EXPECT_FALSE(watched->IsPlaying());
}

TEST_F(ParticleSystemTest, BurstsLandOnTheFloorAndTheStopActionWaitsForTheSystemsBelow) {
    const auto blast = engine.Spawn("Blast")->Get<ParticleSystem>();
    engine.RunSeconds(1.5f);
    EXPECT_EQ(Shown(blast).size(), 8u);
    // Even thrown straight up at 3 from a height of 2, a particle lands within half a second under
    // this gravity.
    for (const DrawList::Item& item : Shown(blast)) EXPECT_NEAR(item.matrix[3].y, 0, 0.001f);

    blast->Play();
    engine.RunFrames();
    // The first burst is 1.5 of its 2 seconds old, so playing again adds 8 to the 8 still there.
    EXPECT_EQ(Shown(blast).size(), 16u);
    engine.RunSeconds(2.5f);
    EXPECT_TRUE(blast);
    // Playing again restarted the embers too: their 3 seconds end at about 4.5, after the blast's
    // own particles at 3.5, and only then does the object go.
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(blast);
}

}  // namespace
}  // namespace Velmora
