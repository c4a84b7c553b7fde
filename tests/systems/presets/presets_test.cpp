/*
 * Runs the movement, spline mesh, instancing and ragdoll code on small scenes written as JSON and
 * compares positions, vertices and renderer properties with numbers worked out by hand. A rig
 * steps the frames at 60 a second. Systems are added and started before the hub events that reach
 * them, while the spline and ragdoll tests call the generator or component directly. No rig is
 * shared between tests, so no scene state passes from one to the next.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/system_rig.h"
#include "systems/presets/instancing_animation_system.h"
#include "systems/presets/ragdoll_helper.h"
#include "systems/presets/spline_mesh.h"
#include "systems/presets/topdown_character_movement_system.h"

namespace Velmora {
namespace {

TEST(TopDownMovement, StopsShortOfAWallUnlessItMayPassThrough) {
    SystemRig rig{R"({
        "Walker": {"EntityComponent": {"components": {"TopDownCharacterMovementComponent":
            {"graphicRoot": ".", "speed": 3, "movementInput": [1, 0, 0], "avoidLayerMask": 1, "castRayNumbers": 3}}}},
        "Wall": {"position": [3.5, 0, 0], "BoxCollider": {"size": [1, 4, 4]}}})"};
    rig.systems.Add<TopdownCharacterMovementSystem>();
    rig.Start();
    rig.engine.Spawn("Wall");
    const Ref<Entity> walker = EntityOf(rig.engine.Spawn("Walker"));
    rig.Hub().onSpawnedEntity(walker);
    // Unblocked, 2 seconds at speed 3 would reach x = 6. The wall is 1 thick around 3.5, so its
    // face is at 3 and the walker halts 1 short of it.
    rig.RunFrames(120);
    EXPECT_NEAR(walker->transform->Position().x, 2, 0.1f);
    EXPECT_LT(Distance(walker->transform->Forward(), Axis::right), 0.01f);

    walker->GetComponent<TopDownCharacterMovementComponent>()->moveThroughWall = true;
    // One more second at speed 3 takes the walker from 2 to 5, past the wall's far face at 4.
    rig.RunFrames(60);
    EXPECT_NEAR(walker->transform->Position().x, 5, 0.1f);
}

TEST(TopDownMovement, StepsByTheInputAndTurnsEvenWhenBlocked) {
    // The walker faces +z and is asked to go +x; a thin wall, when there is one, has its face 0.9 ahead.
    struct Case {
        const char* what;
        Vec3 input;
        float speed;
        bool moveThroughWall;
        bool wall;
        int frames;
        float x;
        float turnDegrees;
    };
    // The turn is 6.28 radians a second, so one frame gives about 6 degrees and ten give about 60.
    const float oneFrameTurn = 6.28f / 60 * radiansToDegrees;
    // A step is input times speed times time: 1 * 3 * 10 / 60 = 0.5, and an input of length two
    // doubles that without turning faster. In the blocked row a free step would be 0.1 / 60, about
    // 0.0017, which is above the 0.001 tolerance and so would show. Passing through walls leaves
    // the facing unturned even after 60 frames.
    const Case cases[] = {
        {"too small an input", {0.0005f, 0, 0}, 3, false, false, 1, 0, 0},
        {"slow, and the cast reaches the wall", {1, 0, 0}, 0.1f, false, true, 1, 0, oneFrameTurn},
        {"through the wall", {1, 0, 0}, 3, true, true, 60, 3, 0},
        {"length one", {1, 0, 0}, 3, false, false, 10, 0.5f, 10 * oneFrameTurn},
        {"length two", {2, 0, 0}, 3, false, false, 10, 1, 10 * oneFrameTurn},
    };
    for (const Case& row : cases) {
        SystemRig rig{R"({
            "Walker": {"EntityComponent": {"components": {"TopDownCharacterMovementComponent":
                {"graphicRoot": ".", "avoidLayerMask": 1}}}},
            "Wall": {"position": [1, 0, 0], "BoxCollider": {"size": [0.2, 4, 4]}}})"};
        rig.systems.Add<TopdownCharacterMovementSystem>();
        rig.Start();
        if (row.wall) rig.engine.Spawn("Wall");
        const Ref<Entity> walker = EntityOf(rig.engine.Spawn("Walker"));
        TopDownCharacterMovementComponent& movement = *walker->GetComponent<TopDownCharacterMovementComponent>();
        movement.movementInput = row.input;
        movement.speed = row.speed;
        movement.moveThroughWall = row.moveThroughWall;
        rig.Hub().onSpawnedEntity(walker);
        rig.RunFrames(row.frames);
        EXPECT_NEAR(walker->transform->Position().x, row.x, 1e-3f) << row.what;
        EXPECT_NEAR(Angle(walker->transform->Forward(), Axis::forward), row.turnDegrees, 0.05f) << row.what;
    }
}

TEST(SplineMesh, SweepsAnUpwardRibbonFromTheFirstNodeToTheLast) {
    SystemRig rig{R"({"Path": {
        "SplineMeshComponent": {"nodes": [["A", "Bend", 4], ["B", "B", 0]], "totalDistance": 4, "splineDensity": 2},
        "children": {"A": {}, "Bend": {"position": [2, 0, 2]}, "B": {"position": [0, 0, 4]}}}})"};
    Mesh mesh;
    const MeshGeometry& ribbon =
        SplineMeshGenerator::GenerateMeshData(*rig.engine.Spawn("Path")->Get<SplineMeshComponent>(), mesh).Geometry();
    // Rings of two vertices stand at distances 0, 2 and 4, since splineDensity is the spacing
    // between them.
    ASSERT_EQ(ribbon.vertices.size(), 6u);
    EXPECT_THAT(ribbon.indices, testing::ElementsAre(0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3));
    // Half way along, a quarter of A, half of Bend and a quarter of B give the centre (1, 0, 2);
    // vertex 2 lies half a unit to one side of it.
    EXPECT_EQ(ribbon.vertices[2].position, Vec3(0.5f, 0, 2));
    EXPECT_EQ(ribbon.vertices[5].position, Vec3(0.5f, 0, 4));
    EXPECT_EQ(ribbon.vertices[3].normal, Axis::up);
}

TEST(SplineMesh, ALoopClosesAtItsStartAndReadsBeforeItWithoutClamping) {
    // Two straight halves of 5, out to (0, 0, 5) and back: 18 wraps to 8, which is 3 into the way back.
    SystemRig rig{R"({"Loop": {
        "SplineMeshComponent": {"nodes": [["A", "Middle", 5], ["B", "Middle", 5]], "isLoop": true,
                                "totalDistance": 10, "splineDensity": 0.2},
        "children": {"A": {}, "Middle": {"position": [0, 0, 2.5]}, "B": {"position": [0, 0, 5]}}}})"};
    const SplineMeshComponent& loop = *rig.engine.Spawn("Loop")->Get<SplineMeshComponent>();
    // The first half runs evenly along z, so reading 1 before the start carries the line on to -1.
    EXPECT_NEAR(loop.GetPoint(-1, Vec3(0)).position.z, -1, 1e-5f);
    EXPECT_NEAR(loop.GetPoint(18, Vec3(0)).position.z, 2, 1e-5f);

    int spacedRings = 0;
    // Counts by repeated float addition instead of assuming 10 / 0.2 = 50, since rounding can add
    // a step near the end.
    for (float distance = 0; distance < 10; distance += 0.2f) ++spacedRings;
    Mesh mesh;
    const MeshGeometry& ribbon = SplineMeshGenerator::GenerateMeshData(loop, mesh).Geometry();
    // One extra ring closes the loop on top of the first, which is why the last vertex meets
    // vertex 1.
    ASSERT_EQ(ribbon.vertices.size(), 2u * (spacedRings + 1));
    EXPECT_LT(Distance(ribbon.vertices.back().position, ribbon.vertices[1].position), 1e-5f);

    // An empty list must leave the mesh holding the loop built above.
    SplineMeshGenerator::ExportLoopsetsToMesh({}, mesh);
    EXPECT_EQ(mesh.Geometry().vertices.size(), 2u * (spacedRings + 1));
}

TEST(InstancingAnimation, ShowsOneRendererAndStampsItWithTheTimeSinceTheSceneLoaded) {
    SystemRig rig{R"({"Pose": {"MeshRenderer": {}}})"};
    // These 5 seconds pass before the system exists, so a stamp of 6 after 60 more frames shows
    // that the clock does not start with the system.
    rig.engine.RunSeconds(5);
    rig.systems.Add<InstancingAnimationSystem>();
    rig.Start();
    const std::vector poses{rig.engine.Spawn("Pose")->Get<MeshRenderer>(),
                            rig.engine.Spawn("Pose")->Get<MeshRenderer>(),
                            rig.engine.Spawn("Pose")->Get<MeshRenderer>()};
    const auto shown = [&] {
        std::vector<bool> active;
        for (const Ref<MeshRenderer>& pose : poses) active.push_back(pose->Self().IsActiveSelf());
        return active;
    };
    const auto stamp = [&](int index) { return poses[index]->properties.GetFloat("_DT"); };

    rig.RunFrames(60);
    rig.Hub().onPlayInstancingAnimation(poses, 1);
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, false));
    EXPECT_NEAR(stamp(1), 6, 0.01f);
    EXPECT_EQ(stamp(0) + stamp(2), 0);

    rig.RunFrames(60);
    rig.Hub().onPlayInstancingAnimation(poses, 1);
    EXPECT_NEAR(stamp(1), 7, 0.01f);

    rig.RunFrames(60);
    // An index of -1 hides all the poses and leaves the stamp of pose 1 at 7, although the clock
    // has reached 8.
    rig.Hub().onPlayInstancingAnimation(poses, -1);
    EXPECT_THAT(shown(), testing::ElementsAre(false, false, false));
    EXPECT_NEAR(stamp(1), 7, 0.01f);
}

TEST(Ragdoll, FallsAndThenBlendsBackIntoTheClip) {
    SystemRig rig{R"({"Doll": {
        "Rigidbody": {}, "Animator": {},
        "RagdollHelper": {"rootRigidbody": ".", "animator": ".", "lerpDatas": [["Arm", "Arm"]],
                          "movingClip": [{"tracks": {"Arm.position": [[0, [0, 2, 0]], [1, [0, 2, 0]]]}}, 1]},
        "children": {"Arm": {"Rigidbody": {"constraints": "None"}}}}})"};
    const Ref<RagdollHelper> doll = rig.engine.Spawn("Doll")->Get<RagdollHelper>();
    const Ref<Transform> arm = doll->Self().Child(0);
    int completions = 0;
    doll->onBlendingCompleted.Add([&] { ++completions; });
    doll->SetRagdollState(RagdollHelper::State::Animator);
    doll->SetRagdollState(RagdollHelper::State::Ragdoll);
    rig.engine.RunSeconds(1.2f);
    const float fallen = arm->LocalPosition().y;
    EXPECT_LT(fallen, -1);
    EXPECT_EQ(completions, 0);

    doll->SetRagdollState(RagdollHelper::State::Animator);
    rig.engine.RunSeconds(0.5f);
    // The blend back takes 1 second, so after 0.5 the arm is about midway between where it fell
    // and the clip's height of 2; from -5 that would be -1.5. The next 0.6 seconds pass the end,
    // and the callback has then run once.
    EXPECT_NEAR(arm->LocalPosition().y, (fallen + 2) / 2, 0.3f);
    rig.engine.RunSeconds(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(doll->animator->IsEnabled());
}

}  // namespace
}  // namespace Velmora
