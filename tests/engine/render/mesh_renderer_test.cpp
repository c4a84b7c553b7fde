#include "engine/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

struct MeshRendererTest : testing::Test {
    TestEngine engine{R"({
        "Cube": {"type": "Mesh", "pieces": [{"box": [1, 1, 1]}]},
        "Eye": {"Camera": {}},
        "Item": {"position": [0, 0, 10], "MeshRenderer": {"mesh": "Cube"}}})"};
    Ref<SceneObject> eye = engine.Spawn("Eye");

    static DrawList::Item Drawn(MeshRenderer& renderer) {
        DrawList list;
        list.Begin(*Camera::Main(), Mat4{1});
        renderer.Submit(list);
        return list.opaque.at(0);
    }
    /// How far the drawn picture is turned from its object, in degrees about the vertical.
    static float DrawnTurn(MeshRenderer& renderer) {
        const Mat4 turn = glm::inverse(renderer.Self().WorldMatrix()) * Drawn(renderer).matrix;
        return glm::degrees(std::atan2(-turn[0].z, turn[0].x));
    }
};

// A spin turns the picture alone, by game time, goes on from where it stands at a new speed, stops straight, and keeps
// its shadow out of the layer of what stands still, which would hold it unturned.
TEST_F(MeshRendererTest, ASpinTurnsOnlyThePictureAndIsNeverTakenForStill) {
    const Ref<MeshRenderer> spinning = engine.Spawn("Item")->Get<MeshRenderer>();
    const Ref<MeshRenderer> still = engine.Spawn("Item")->Get<MeshRenderer>();
    spinning->Spin(30);
    engine.RunSeconds(2);
    EXPECT_NEAR(DrawnTurn(*spinning), 60, 0.5f);
    EXPECT_EQ(spinning->Self().LocalRotation(), noRotation);
    EXPECT_FALSE(Drawn(*spinning).standsStill);
    EXPECT_TRUE(Drawn(*still).standsStill);

    spinning->Spin(-60);
    EXPECT_NEAR(DrawnTurn(*spinning), 60, 0.5f);
    engine.RunSeconds(0.5f);
    EXPECT_NEAR(DrawnTurn(*spinning), 30, 0.5f);
    spinning->Spin(0);
    EXPECT_NEAR(DrawnTurn(*spinning), 0, 0.01f);
}

}  // namespace
}  // namespace Velmora
