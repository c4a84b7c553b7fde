#include "views/world/keep_in_sight.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"
#include "views/view_types.h"

namespace Velmora {
namespace {

// The camera looks down at the miner from behind a wall. He carries a stack of two pieces, off to his side so that no
// line of sight to him meets it.
struct KeepInSightTest : testing::Test {
    TestEngine engine{R"({
        "Cube": {"type": "Mesh", "pieces": [{"box": [0.8, 1.8, 0.8], "at": [0, 0.9, 0]}]},
        "Slab": {"type": "Mesh", "pieces": [{"box": [4, 6, 0.4], "at": [0, 3, 0]}]},
        "Eye": {"position": [0, 30, -21], "rotation": [55, 0, 0], "Camera": {}},
        "Wall": {"position": [0, 0, -3], "MeshRenderer": {"mesh": "Slab"}},
        "Piece": {"MeshRenderer": {"mesh": "Cube"}},
        "Miner": {"KeepInSight": {"body": "Body", "carried": "Stack"}, "children": {
            "Body": {"MeshRenderer": {"mesh": "Cube"}},
            "Stack": {"position": [2.5, 0, 1], "children": {"Low": {"MeshRenderer": {"mesh": "Cube"}},
                                                         "High": {"position": [0, 1, 0], "MeshRenderer": {"mesh": "Cube"}}}}}}})",
                      RegisterViewTypes};
    Ref<SceneObject> eye = engine.Spawn("Eye");
    Ref<SceneObject> wall = engine.Spawn("Wall");
    Ref<SceneObject> miner = engine.Spawn("Miner");
    Ref<SceneObject> stack = miner->FindDescendant("Stack");

    static float FadeOf(const SceneObject& object) { return object.Get<MeshRenderer>()->fade; }
    float StackFade(const char* name) { return FadeOf(*stack->FindDescendant(name)); }
};

// What the lines of sight meet fades, the stack fades whole while it swings to the camera's side, pieces added to it
// on the way fade with it, and all comes back once clear.
TEST_F(KeepInSightTest, FadesWhatStandsInTheWayAndTheStackOnTheCamerasSide) {
    const float alpha = miner->Get<KeepInSight>()->alpha;
    engine.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(FadeOf(*wall), alpha);
    EXPECT_FLOAT_EQ(StackFade("Low"), 1);

    stack->SetLocalPosition({2.5f, 0, -1});
    engine.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(StackFade("Low"), alpha);
    EXPECT_FLOAT_EQ(StackFade("High"), alpha);
    const Ref<SceneObject> added = engine.Spawn("Piece");
    added->SetParent(stack);
    added->SetLocalPosition({0, 2, 0});
    engine.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(FadeOf(*added), alpha);
    EXPECT_FLOAT_EQ(FadeOf(*wall), alpha);

    stack->SetLocalPosition({2.5f, 0, 1});
    wall->SetPosition({20, 0, -3});
    engine.RunSeconds(0.6f);
    for (const SceneObject* object : {wall.Get(), added.Get(), stack->FindDescendant("Low").Get()})
        EXPECT_FLOAT_EQ(FadeOf(*object), 1) << object->name;
}

}  // namespace
}  // namespace Velmora
