#include "engine/render/shadow_map.h"

#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/platform/surface.h"
#include "engine/render/camera.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

// A shadow's edge shows steps where a texel of the map spans much more than a pixel, as it did with a square map of
// 1536 texels on a 1080x2400 picture: about 1.8 pixels along. Seen in the middle of the picture as the game sees its
// floors, with the lowest sun of its lights, which spreads the map over the most ground.
TEST(ShadowMap, NoTexelSpansMuchMoreThanAPixelAcrossOrAlong) {
    TestEngine engine{R"({"Eye": {"position": [0, 32, -22.4], "rotation": [55, 0, 0],
                                  "Camera": {"fieldOfView": 35, "keepWidthBelowAspect": 0.5625}}})"};
    engine.Spawn("Eye");
    const OffscreenSurface context;
    const Ref<Camera> camera = Camera::Main();
    const Vec3 toLight = Euler({38, -58, 0}) * -Axis::forward;
    for (const Vec2Int size : {Vec2Int{540, 960}, Vec2Int{1080, 1920}, Vec2Int{1080, 2400}}) {
        Screen::SetSize(size);
        const Vec2Int resolution = ShadowMap::ResolutionFor(size);
        ShadowMap map{resolution};
        map.Fit(*camera, toLight);
        const Ray sight = camera->ScreenPointToRay(Vec2{size} / 2.0f);
        const Vec3 middle = sight.origin + sight.direction * (sight.origin.y / -sight.direction.y);
        for (const Vec3 step : {Axis::right, Axis::forward}) {
            const Vec2 onMap = Vec2{map.Matrix() * Vec4{middle + step, 1} - map.Matrix() * Vec4{middle, 1}};
            const float texels = Length(onMap * Vec2{resolution} / 2.0f);
            const float pixels =
                Distance(Vec2{camera->WorldToScreenPoint(middle + step)}, Vec2{camera->WorldToScreenPoint(middle)});
            EXPECT_LT(pixels / texels, 1.4f) << size.x << "x" << size.y << (step.x ? " across" : " along");
        }
    }
    Screen::SetSize({540, 960});
}

}  // namespace
}  // namespace Velmora
