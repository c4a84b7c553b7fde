#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "support/test_engine.h"
#include "views/world/transport_view_types.h"

namespace Velmora {
namespace {

// The game's camera, looking at the origin.
struct WorldPrompts : testing::Test {
    TestEngine engine{R"({
        "Eye": {"position": [0, 32, -22.4], "rotation": [55, 0, 0], "Camera": {"fieldOfView": 35}},
        "Site": {"children": {"Prompt": {"position": [0, 2.3, 0], "PromptPlacer": {"below": 6}}}}
    })",
                      RegisterTransportViewTypes};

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

}  // namespace
}  // namespace Velmora
