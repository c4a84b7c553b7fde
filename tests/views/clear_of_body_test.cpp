/*
 * Places a screen label over a miner seen by a tilted camera and checks that it moves above his
 * body, then returns when he walks away. The fixture spawns the camera, miner and label from one
 * set of templates, and Body projects the miner to the screen for comparison with the label's
 * rectangle.
 */
#include "views/hud/clear_of_body.h"

#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/rect_transform.h"
#include "support/test_engine.h"
#include "views/view_types.h"

namespace Velmora {
namespace {

struct ClearOfBodyTest : testing::Test {
    TestEngine engine{R"({
        "Cube": {"type": "Mesh", "pieces": [{"box": [0.8, 1.8, 0.8], "at": [0, 0.9, 0]}]},
        "Eye": {"position": [0, 30, -21], "rotation": [55, 0, 0], "Camera": {}},
        "Miner": {"KeepInSight": {"body": "Body"}, "children": {"Body": {"MeshRenderer": {"mesh": "Cube"}}}},
        "Hud": {"Canvas": {}, "RectTransform": {}, "children": {
            "Label": {"RectTransform": {"size": [300, 100], "pos": [0, -40]}, "ClearOfBody": {"rise": 100}, "Image": {}}}}})",
                      RegisterViewTypes};
    Ref<SceneObject> eye = engine.Spawn("Eye");
    Ref<SceneObject> miner = engine.Spawn("Miner");
    Ref<RectTransform> label = engine.Spawn("Hud")->FindDescendant("Label")->Get<RectTransform>();

    /// The body's box on the screen, as the camera shows it.
    Rect Body() {
        // The box starts inside out, so the first projected point sets all four edges.
        Rect box{Vec2{INFINITY}, Vec2{-INFINITY}};
        for (float x : {-0.4f, 0.4f})
            for (float y : {0.0f, 1.8f}) {
                // Only the body's middle plane is projected: 0.4 to either side, from the feet at
                // 0 to the top at 1.8.
                const Vec2 point{Camera::Main()->WorldToScreenPoint(miner->Position() + Vec3{x, y, 0})};
                box = {glm::min(box.min, point), glm::max(box.max, point)};
            }
        return box;
    }
};

TEST_F(ClearOfBodyTest, StandsAboveTheBodyWhileItWouldCoverHimAndGoesBackOnceHeIsClear) {
    engine.RunFrames(2);
    EXPECT_GE(label->ScreenRect().min.y, Body().max.y);
    EXPECT_LT(label->ScreenRect().max.y, static_cast<float>(Screen::Height()));

    // Off to the side, he leaves the label where it was authored.
    miner->SetPosition({9, 0, 0});
    engine.RunFrames(2);
    // The comparison is exact, so any remainder of the shift left after two frames fails.
    EXPECT_EQ(label->AnchoredPosition(), (Vec2{0, -40}));
}

}  // namespace
}  // namespace Velmora
