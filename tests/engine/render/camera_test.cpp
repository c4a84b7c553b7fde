#include "engine/render/camera.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Velmora
