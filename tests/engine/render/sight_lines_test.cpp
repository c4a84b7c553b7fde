#include "engine/render/sight_lines.h"

#include <gtest/gtest.h>

#include "engine/render/dice.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

constexpr Vec3 eye{0, 10, -10};
constexpr Vec3 point{0, 0.5f, 0};
/// Halfway between the two.
constexpr Vec3 between{0, 5.25f, -5};

struct SightLinesTest : testing::Test {
    TestEngine engine{R"({
        "Cube": {"type": "Mesh", "pieces": [{"box": 1}]},
        "Ball": {"type": "Mesh", "pieces": [{"sphere": 1, "sides": 32}]},
        "Block": {"MeshRenderer": {"mesh": "Cube"}},
        "Pebble": {"MeshRenderer": {"mesh": "Cube", "hidesNothing": true}},
        "Carrier": {"children": {"Load": {"position": [0, 1, 0], "MeshRenderer": {"mesh": "Cube"}}}}})"};

    bool IsHidden(const SceneObject* skip = nullptr, SightLines::Fading fading = SightLines::Fading::AsDrawn) {
        engine.RunFrames();
        return SightLines::Hidden(eye, std::span{&point, 1}, skip, fading).at(0);
    }
};

// The meshes are kept in a tree by place, which has to follow whatever happens to them between two looks.
TEST_F(SightLinesTest, WhatStandsInTheWayHidesWhereverItHasMovedAndWhileItIsSwitchedOn) {
    EXPECT_FALSE(IsHidden());
    const Ref<SceneObject> block = engine.Spawn("Block");
    block->SetPosition(between);
    EXPECT_TRUE(IsHidden());
    block->SetPosition(between + Vec3{3, 0, 0});
    EXPECT_FALSE(IsHidden());
    block->SetPosition(between + Vec3{0.3f, 0, 0});
    EXPECT_TRUE(IsHidden());
    block->SetLocalScale(Vec3{0.2f});
    EXPECT_FALSE(IsHidden()) << "the line passes beside it once it has shrunk";
    block->SetLocalScale(Vec3{1});
    block->SetPosition(between);
    EXPECT_TRUE(IsHidden());

    // A part moves with what carries it.
    const Ref<SceneObject> carrier = engine.Spawn("Carrier");
    carrier->SetPosition(between - Vec3{0, 1, 0});
    block->SetActive(false);
    EXPECT_TRUE(IsHidden());
    carrier->SetPosition(between + Vec3{0, 4, 0});
    EXPECT_FALSE(IsHidden());
    block->SetActive(true);
    EXPECT_TRUE(IsHidden());
    EXPECT_FALSE(IsHidden(block.Get())) << "what lies under the skipped object never counts";

    // Taken off, switched off, faded and given another mesh.
    const Ref<MeshRenderer> renderer = block->Get<MeshRenderer>();
    renderer->SetEnabled(false);
    EXPECT_FALSE(IsHidden());
    renderer->SetEnabled(true);
    renderer->fade = 0.3f;
    EXPECT_FALSE(IsHidden());
    EXPECT_TRUE(IsHidden(nullptr, SightLines::Fading::Ignored));
    renderer->fade = 1;
    const Ref<Mesh> cube = renderer->mesh;
    renderer->mesh = nullptr;
    EXPECT_FALSE(IsHidden());
    renderer->mesh = cube;
    EXPECT_TRUE(IsHidden());
    DestroyImmediate(block);
    EXPECT_FALSE(IsHidden());

    // What is marked as hiding nothing is not looked for, wherever it goes.
    const Ref<SceneObject> pebble = engine.Spawn("Pebble");
    pebble->SetPosition(between);
    EXPECT_FALSE(IsHidden());
    pebble->SetPosition(between + Vec3{0.1f, 0, 0});
    EXPECT_FALSE(IsHidden());
}

TEST_F(SightLinesTest, EachBlockerIsNamedOnceWithThePointsThatItHides) {
    const Ref<MeshRenderer> near = engine.Spawn("Block")->Get<MeshRenderer>();
    const Ref<MeshRenderer> far = engine.Spawn("Block")->Get<MeshRenderer>();
    near->Self().SetPosition(between);
    near->Self().SetLocalScale({4, 1, 1});
    far->Self().SetPosition(Lerp(Vec3{2, 0.5f, 0}, eye, 0.3f));
    const std::vector<Vec3> points{point, {2, 0.5f, 0}, {-6, 0.5f, 0}};
    engine.RunFrames();
    const std::vector<SightLines::Blocker> blockers = SightLines::Blockers(eye, points, nullptr);
    ASSERT_EQ(blockers.size(), 2u);
    EXPECT_EQ(blockers[0].renderer, near.Get());
    EXPECT_EQ(blockers[0].points, 0b011u) << "the near block is wide enough for the second line too";
    EXPECT_EQ(blockers[1].renderer, far.Get());
    EXPECT_EQ(blockers[1].points, 0b010u);
    EXPECT_EQ(SightLines::Hidden(eye, points, nullptr), (std::vector<bool>{true, true, false}));
}

// A look passes over a mesh whose own box its lines miss, which must tell the same as following each line through its
// triangles, however the mesh is turned, stretched and placed.
TEST_F(SightLinesTest, ALookFindsWhatEachLineMeetsWhereverTheMeshIsTurned) {
    MeshRenderer& block = *engine.Spawn("Block")->Get<MeshRenderer>();
    Dice dice{11};
    std::vector<Vec3> points;
    for (int index = 0; index < 24; index++) points.push_back(point + dice.InCube() * Vec3{2, 0.5f, 2});
    int hiddenCount = 0;
    for (int pose = 0; pose < 100; pose++) {
        block.Self().SetPosition(Lerp(point, eye, dice.Value()) + dice.InCube());
        block.Self().SetRotation(AngleAxis(180 * dice.Signed(), dice.OnSphere()));
        block.Self().SetLocalScale(Vec3{0.1f} + 2.0f * glm::abs(dice.InCube()));
        engine.RunFrames();
        const std::vector<bool> hidden = SightLines::Hidden(eye, points, nullptr);
        for (size_t index = 0; index < points.size(); index++) {
            EXPECT_EQ(hidden[index], SightLines::FirstCrossing(block, points[index], eye) <= 1)
                << "pose " << pose << ", point " << index;
            hiddenCount += hidden[index];
        }
    }
    EXPECT_GT(hiddenCount, 100) << "enough of the lines meet the block to tell";
    EXPECT_LT(hiddenCount, 2300) << "and enough miss it";
}

// Only the triangles near a line are tested, which must find the same first crossing as testing all of them.
TEST_F(SightLinesTest, ALineMeetsARoundMeshWhereItsSurfaceIs) {
    MeshRenderer& ball = *engine.Spawn("Block")->Get<MeshRenderer>();
    ball.mesh = Assets::Find<Mesh>("Ball");
    ball.Self().SetPosition({1, 2, 3});
    ball.Self().SetLocalScale(Vec3{2});
    Dice dice{7};
    for (int line = 0; line < 200; line++) {
        const Vec3 direction = dice.OnSphere();
        const Vec3 across = Normalized(glm::cross(direction, Vec3{0.3f, 1, 0.2f}));
        // Past the centre at a distance from 0 to 3, so that some lines miss the ball of radius 2.
        const float offset = 3 * std::abs(dice.Signed());
        const Vec3 from = Vec3{1, 2, 3} - direction * 5.0f + across * offset, to = from + direction * 10.0f;
        const float crossing = SightLines::FirstCrossing(ball, from, to);
        if (offset > 2.02f) {
            EXPECT_GT(crossing, 1) << "line " << line;
        } else if (offset < 1.9f) {
            const float expected = (5 - std::sqrt(4 - offset * offset)) / 10;
            EXPECT_NEAR(crossing, expected, 0.01f) << "line " << line;
        }
    }
    // From inside, the far side still counts.
    EXPECT_NEAR(SightLines::FirstCrossing(ball, {1, 2, 3}, {1, 2, 7}), 0.5f, 0.01f);
}

}  // namespace
}  // namespace Velmora
