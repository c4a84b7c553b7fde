#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "support/test_engine.h"
#include "views/view_types.h"
#include "views/world/transport_view_types.h"

namespace Velmora {
namespace {

// The game's camera, looking at the origin.
struct WorldPrompts : testing::Test {
    TestEngine engine{R"({
        "Eye": {"position": [0, 32, -22.4], "rotation": [55, 0, 0], "Camera": {"fieldOfView": 35}},
        "Site": {"children": {"Prompt": {"position": [0, 2.3, 0], "PromptPlacer": {"below": 6}}}},
        "Sign": {"children": {"Board": {"position": [0, 2, 0], "scale": 0.01, "Canvas": {"space": "World", "faceCamera": true},
                                        "RectTransform": {"size": [200, 100]}, "CanvasGroup": {},
                                        "HudClearance": {"top": 430, "sides": 170, "columnsEnd": 1250, "most": 2.5}}}}
    })",
                      [](TypeRegistry& types) {
                          RegisterViewTypes(types);
                          RegisterTransportViewTypes(types);
                      }};

    void SetUp() override {
        Screen::SetSize({1080, 1920});
        engine.Spawn("Eye");
    }
    void TearDown() override { Screen::SetSize({540, 960}); }

    /// Where a prompt settles for a site at a place on the ground.
    Vec3 Settle(const Ref<SceneObject>& site, Vec3 place) {
        site->SetPosition(place);
        engine.RunSeconds(1);
        return site->Child(0)->Position();
    }

    /// The board's rectangle on the screen, from the top left: left, top, right, bottom.
    Vec4 OnScreen(const Ref<SceneObject>& sign) {
        const Camera& camera = *Camera::Main();
        const Vec3 centre = sign->Child(0)->Position();
        const Vec3 right = camera.Self().Rotation() * Vec3{1, 0, 0}, up = camera.Self().Rotation() * Vec3{0, 0.5f, 0};
        const auto place = [&](Vec3 world) {
            const Vec3 point = camera.WorldToScreenPoint(world);
            return Vec2{point.x, Screen::Height() - point.y};
        };
        return {place(centre - right).x, place(centre + up).y, place(centre + right).x, place(centre - up).y};
    }
};

// The player stands in the middle of the picture. The prompt stands on his far side from the site, so that it hides
// neither: below him for a site to the north, above him otherwise, and near the middle across. Far off, it stays.
TEST_F(WorldPrompts, APromptStandsOnThePlayersFarSideFromItsSite) {
    const Ref<SceneObject> site = engine.Spawn("Site");
    struct Case {
        Vec3 site, prompt;
    };
    for (const auto& [place, prompt] : {Case{{0, 0, 2}, {0, 2.3f, -6}}, Case{{0, 0, -2}, {0, 2.3f, 2}},
                                        Case{{3, 0, 0}, {0.6f, 2.3f, 2}}, Case{{0, 0, 6}, {0, 2.3f, 6}}}) {
        site->SetPosition({0, 0, -2});
        engine.RunSeconds(1);
        EXPECT_LT(Distance(Settle(site, place), prompt), 0.05f) << place.x << ", " << place.z;
    }
}

// Near the line between the two sides, the prompt keeps the side that it is on until the player is well past.
TEST_F(WorldPrompts, APromptKeepsItsSideNearTheLine) {
    const Ref<SceneObject> site = engine.Spawn("Site");
    EXPECT_GT(Settle(site, {0, 0, 1}).z, 0);
    EXPECT_LT(Settle(site, {0, 0, 2}).z, 0);
    EXPECT_LT(Settle(site, {0, 0, 1}).z, 0);
    EXPECT_GT(Settle(site, {0, 0, 0.3f}).z, 0);
}

// A sign slides out from under the bars at the top and the columns at the sides, but no further than it must. One in
// the open, or off the screen, stays where it was authored, and one too far under stays there unseen.
TEST_F(WorldPrompts, ASignSlidesOutFromUnderTheHud) {
    const Ref<SceneObject> sign = engine.Spawn("Sign");
    const auto settle = [&](Vec3 place) {
        sign->SetPosition(place);
        engine.RunSeconds(1.5f);
        return sign->Child(0)->Position() - (place + Vec3{0, 2, 0});
    };

    EXPECT_LT(Length(settle({0, 0, 0})), 0.01f);
    EXPECT_LT(Length(settle({-30, 0, 0})), 0.01f);

    const Vec3 fromLeft = settle({-5.8f, 0, 0});
    EXPECT_GT(fromLeft.x, 0.2f);
    EXPECT_NEAR(fromLeft.z, 0, 0.01f);
    EXPECT_NEAR(OnScreen(sign).x, 170, 2);

    const Vec3 fromTop = settle({0, 0, 8});
    EXPECT_LT(fromTop.z, -0.2f);
    EXPECT_NEAR(fromTop.x, 0, 0.01f);
    EXPECT_NEAR(OnScreen(sign).y, 430, 6);

    const Ref<CanvasGroup> group = sign->Child(0)->Get<CanvasGroup>();
    EXPECT_NEAR(group->alpha, 1, 0.01f);
    EXPECT_LT(Length(settle({-6.6f, 0, 9})), 0.01f);
    EXPECT_NEAR(group->alpha, 0, 0.01f);
}

}  // namespace
}  // namespace Velmora
