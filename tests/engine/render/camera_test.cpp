#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

TEST(Camera, ProjectsWithSignedDepthAndMirrorsWhatIsBehind) {
    TestEngine engine{R"({"Eye": {"position": [0, 5, 0], "rotation": [0, 90, 0], "Camera": {"fieldOfView": 90}}})"};
    const Ref<SceneObject> eye = engine.Spawn("Eye");
    const Ref<Camera> camera = Camera::Main();
    EXPECT_LT(Distance(camera->WorldToScreenPoint({10, 10, -2}), {366, 720, 10}), 0.01f);
    EXPECT_LT(Distance(camera->WorldToScreenPoint({-10, 10, -2}), {174, 240, -10}), 0.01f);
    EXPECT_TRUE(std::isfinite(camera->WorldToScreenPoint({0, 5, 0}).x));

    const Ray ray = camera->ScreenPointToRay({366, 720});
    EXPECT_LT(Distance(ray.origin + ray.direction * Distance(ray.origin, {10, 10, -2}), {10, 10, -2}), 0.01f);

    eye->SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

// A point on the side of a 9:16 picture stays there on a taller screen, which sees more above and below instead; a
// square screen is wider than the limit and keeps the field of view.
TEST(Camera, KeepsItsWidthOnScreensNarrowerThanItsLimit) {
    TestEngine engine{R"({"Eye": {"Camera": {"fieldOfView": 90, "keepWidthBelowAspect": 0.5625}}})"};
    engine.Spawn("Eye");
    const Ref<Camera> camera = Camera::Main();
    const Vec3 side{0.5625f, 0, 1};
    const Vec3 top{0, 1, 1};
    struct Case {
        Vec2Int size;
        Vec2 side;
        float top;
    };
    for (const Case& expected :
         {Case{{540, 960}, {540, 480}, 960}, Case{{540, 1200}, {540, 600}, 1080}, Case{{960, 960}, {750, 480}, 960}}) {
        Screen::SetSize(expected.size);
        EXPECT_LT(Distance(Vec2{camera->WorldToScreenPoint(side)}, expected.side), 0.01f) << expected.size.y;
        EXPECT_NEAR(camera->WorldToScreenPoint(top).y, expected.top, 0.01f) << expected.size.y;
    }
    Screen::SetSize({540, 960});
}

// A frame in the lower left corner shows the field of view there, at a smaller scale, and the rest of the screen shows
// more around it. The picture, the screen points and the rays from them agree.
TEST(Camera, ShowsItsFieldOfViewInItsFrame) {
    TestEngine engine{R"({"Eye": {"rotation": [30, 20, 0], "Camera": {"fieldOfView": 90}}})"};
    engine.Spawn("Eye");
    const Ref<Camera> camera = Camera::Main();
    const Vec3 ahead = camera->ViewportToWorldPoint({0.5f, 0.5f, 10});
    const Vec3 corner = camera->ViewportToWorldPoint({1, 1, 10});
    camera->frame = {{0.1f, 0.2f}, {0.6f, 0.7f}};
    for (auto [world, viewport] : {std::pair{ahead, Vec2{0.35f, 0.45f}}, {corner, Vec2{0.6f, 0.7f}}}) {
        EXPECT_LT(Distance(Vec2{camera->WorldToViewportPoint(world)}, viewport), 1e-4f);
        const Vec4 clip = camera->ViewProjection() * Vec4{world, 1};
        EXPECT_LT(Distance(Vec2{clip} / clip.w * 0.5f + 0.5f, viewport), 1e-4f);
        const Ray ray = camera->ScreenPointToRay(viewport * Vec2{Screen::Size()});
        EXPECT_LT(Distance(ray.origin + ray.direction * Distance(ray.origin, world), world), 1e-3f);
    }
}

// Just beyond the picture's edge lies within the margin, farther out does not.
TEST(Camera, SeesThePictureAndAMarginAroundIt) {
    TestEngine engine{R"({"Eye": {"Camera": {"fieldOfView": 90}}})"};
    engine.Spawn("Eye");
    const Ref<Camera> camera = Camera::Main();
    const auto at = [&](Vec2 viewport) { return camera->ViewportToWorldPoint({viewport, 10}); };
    EXPECT_TRUE(camera->Sees(at({0.5f, 0.5f}), 0));
    EXPECT_FALSE(camera->Sees(at({1.1f, 0.5f}), 0));
    EXPECT_TRUE(camera->Sees(at({1.1f, -0.1f}), 0.15f));
    EXPECT_FALSE(camera->Sees(at({0.5f, 1.2f}), 0.15f));
    EXPECT_FALSE(camera->Sees({0, 0, -10}, 0.15f));
}

}  // namespace
}  // namespace Velmora