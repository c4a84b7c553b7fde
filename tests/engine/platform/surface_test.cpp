#include "engine/platform/surface.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process_profile.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

struct SurfaceTest : testing::Test {
    TestEngine engine{R"({
        "Cube": {"type": "Mesh", "pieces": [{"box": 1, "bevel": 0.1}]},
        "Block": {"MeshRenderer": {"mesh": "Cube"}},
        "Cover": {"Canvas": {}, "children": {"Sheet": {"RectTransform": {"anchor": "Fill"}, "Image": {}}}},
        "Halo": {"position": [2, 1, 4], "SpriteRenderer": {"shape": "Square", "color": "#0000FF80", "billboard": true}},
        "World": {"PostProcessVolume": {"profile": {"keyAngles": [45, 90], "vignette": 0}}, "children": {
            "Eye": {"position": [0, 30, -21], "rotation": [55, 0, 0], "Camera": {}},
            "Ground": {"MeshRenderer": {"color": "#C0C0C0", "mesh": {"pieces": [{"plane": 100}]}}}}}})"};
    Ref<SceneObject> world = engine.Spawn("World");
    OffscreenSurface surface;

    Ref<MeshRenderer> Block(Vec3 place) {
        return Instantiate(Assets::FindTemplate("Block"), place, noRotation)->Get<MeshRenderer>();
    }
    /// Once what stands still is in the shadow map's still layer, and only what moves casts its shadow anew.
    DrawStats DrawSettled() {
        const int pictures = StillCasters::picturesToStandStill + StillCasters::picturesBeforeRedrawing + 2;
        for (int picture = 0; picture < pictures; picture++) surface.Draw();
        return surface.Draw();
    }
    Color Seen(Vec3 place) {
        surface.Draw();
        const Vec3 point = Camera::Main()->WorldToScreenPoint(place);
        return surface.Capture().At(Vec2Int(point.x, static_cast<float>(Screen::Height()) - point.y));
    }
};

TEST_F(SurfaceTest, ShowsColorsShadowsAndBlendingWhereTheCameraSaysTheyAre) {
    const Color sunlit = Seen({0, 0, 0});
    const Ref<MeshRenderer> block = Block({-2, 2, 0});
    block->color = {1, 0, 0};
    EXPECT_GT(Seen({-2, 2.5f, 0}).r, 0.8f);
    EXPECT_LT(Seen({-2, 2.5f, 0}).g, 0.05f);
    EXPECT_LT(Seen({0, 0, 0}).r, sunlit.r * 0.8f);

    block->emission = {0, 1, 0};
    block->castShadows = false;
    EXPECT_GT(Seen({-2, 2.5f, 0}).g, 0.95f);
    EXPECT_EQ(Seen({0, 0, 0}), sunlit);

    engine.Spawn("Halo");
    EXPECT_NEAR(Seen({2, 1, 4}).r, sunlit.r / 2, 0.02f);

    // A caster outside the view still throws its shadow into it.
    Block({-12, 12, 0});
    EXPECT_LT(Seen({0, 0, 0}).r, sunlit.r * 0.8f);
}

// A tall picture has the finer shadow map, and its own programs, which look at the map once a pixel.
TEST_F(SurfaceTest, ATallPictureShadowsAsASmallOneDoes) {
    Block({-2, 2, 0});
    const auto shade = [&](Vec2Int size) {
        Screen::SetSize(size);
        const Color sunlit = Seen({3, 0, 0}), shaded = Seen({0, 0, 0});
        Screen::SetSize({540, 960});
        return Vec2{shaded.r / sunlit.r, sunlit.r};
    };
    const Vec2 small = shade({540, 960}), tall = shade({1080, 1920});
    EXPECT_LT(small.x, 0.8f);
    EXPECT_NEAR(tall.x, small.x, 0.02f);
    EXPECT_NEAR(tall.y, small.y, 0.02f);
}

TEST_F(SurfaceTest, ManyMeshesTakeFewCallsAndLookTheSameInstancedOrMerged) {
    const Ref<MeshRenderer> first = Block({0, 0.5f, -5});
    first->Self().SetLocalScale({2, 1, 1});
    first->Self().SetEulerAngles({20, 30, 0});
    const Color merged = Seen({0, 0.5f, -5});

    std::vector<Mesh> distinct(150);
    for (int i = 0; i < 300; i++) {
        const Ref<MeshRenderer> block = Block(Vec3(i % 10 - 5, 0.5f, i / 10 * 0.3));
        if (i >= 150) continue;
        distinct[i].SetGeometry(block->mesh->Geometry());
        block->mesh = &distinct[i];
    }
    const DrawStats stats = DrawSettled();
    EXPECT_LE(stats.calls, 6);
    EXPECT_NEAR(Seen({0, 0.5f, -5}).r, merged.r, 0.02f);

    Block({200, 0, 0});
    Block({0, 0, 0})->Self().SetLocalScale(Vec3{0});
    EXPECT_EQ(DrawSettled().triangles, stats.triangles);
    distinct[0].SetGeometry({});
    EXPECT_LT(DrawSettled().triangles, stats.triangles);
}

// What stands still keeps its shadow in the shadow map's still layer from one picture to the next. What moves, goes or
// changes its shape casts its shadow anew, and the camera moves the map over the layer and then off it. Every picture,
// the first after a change and the one after it, is the one that a renderer without a past draws.
TEST_F(SurfaceTest, ShadowsKeptFromOnePictureToTheNextAreThoseDrawnAfresh) {
    const Ref<MeshRenderer> still = Block({3, 0.5f, 0}), mover = Block({-3, 0.5f, 0}), goner = Block({0, 0.5f, 3});
    Mesh reshaped;
    reshaped.SetGeometry(still->mesh->Geometry());
    still->mesh = &reshaped;
    SceneObject& eye = Camera::Main()->Self();
    const auto differingPixels = [&] {
        surface.Draw();
        const Picture kept = surface.Capture();
        FrameRenderer fresh;
        fresh.Draw();
        const Picture drawn = fresh.Capture();
        int differing = 0;
        for (size_t pixel = 0; pixel < kept.pixels.size(); pixel += 4)
            for (size_t channel = 0; channel < 3; channel++)
                if (std::abs(kept.pixels[pixel + channel] - drawn.pixels[pixel + channel]) > 3) {
                    differing++;
                    break;
                }
        return differing;
    };
    DrawSettled();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a block moves", [&] { mover->Self().SetPosition({-2, 0.5f, 1}); }},
        {"a block goes", [&] { goner->Self().SetActive(false); }},
        {"a block changes its shape", [&] { reshaped.SetGeometry({}); }},
        {"the camera moves a little", [&] { eye.SetPosition(eye.Position() + Vec3{1, 0, 1}); }},
        {"the camera moves far", [&] { eye.SetPosition(eye.Position() + Vec3{-20, 0, 20}); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        engine.RunFrames();
        const int first = differingPixels(), next = differingPixels();
        // A driver may round a texel at an edge otherwise; a shadow kept or lost wrongly differs in thousands.
        EXPECT_LE(first, 50) << change;
        EXPECT_LE(next, 50) << change;
    }
}

// A move is a move even when nothing read the caster's pose since the last one, as for an item spinning while the
// picture was not drawn: taken for still, it would be held in the still layer and have it drawn anew in every picture.
TEST_F(SurfaceTest, ACasterThatKeptMovingUndrawnIsNotHeldInTheStillLayer) {
    const Ref<MeshRenderer> mover = Block({-3, 0.5f, 0});
    Block({3, 0.5f, 0});
    DrawSettled();
    // Moved to where it is told, which reads nothing of its pose.
    Vec3 place{-3, 0.5f, 0};
    const auto step = [&] {
        place.z += 0.01f;
        mover->Self().SetPosition(place);
        engine.RunFrames();
    };
    // Held in the layer, it moves for longer than a renderer takes to count as still, and then all the time.
    for (int frame = 0; frame < 90; frame++) step();
    surface.Draw();
    step();
    const DrawStats next = surface.Draw();
    DrawStats moving;
    for (int picture = 0; picture < StillCasters::picturesBeforeRedrawing + 2; picture++) {
        step();
        moving = surface.Draw();
    }
    EXPECT_EQ(next.triangles, moving.triangles) << "only the mover's shadow is drawn anew, not the layer";
}

TEST_F(SurfaceTest, AFadedMeshShowsOnlyItsNearestSurfaceWithTheShadowsOnIt) {
    const Color ground = Seen({0, 1, 0});
    const Ref<MeshRenderer> faded = Block({0, 0.5f, 0});
    faded->color = {0, 0, 1};
    faded->fade = 0.3f;
    const Color alone = Seen({0, 1, 0});
    EXPECT_GT(alone.b, ground.b + 0.05f);
    EXPECT_LT(alone.r, ground.r - 0.05f);

    // What stands in the sun's way still darkens it.
    Block({-11, 12, 0});
    const Color shaded = Seen({0, 1, 0});
    EXPECT_LT(shaded.b, alone.b - 0.03f);

    // A faded part inside it, as the pieces of a building lie in each other, adds nothing to what shows.
    const Ref<MeshRenderer> inner = Block({0, 0.5f, 0});
    inner->Self().SetLocalScale(Vec3{0.8f});
    inner->color = {1, 0, 0};
    inner->fade = 0.3f;
    EXPECT_NEAR(Seen({0, 1, 0}).r, shaded.r, 0.01f);
    EXPECT_NEAR(Seen({0, 1, 0}).b, shaded.b, 0.01f);

    // A sign in front of a faded mesh shows as clearly as without it.
    engine.Spawn("Halo")->Get<SpriteRenderer>()->color = {0, 0, 1};
    const Color sign = Seen({2, 1, 4});
    const Ref<MeshRenderer> behind = Block({2, 0.5f, 4.8f});
    behind->color = {1, 0, 0};
    behind->fade = 0.3f;
    EXPECT_NEAR(Seen({2, 1, 4}).r, sign.r, 0.02f);
    EXPECT_NEAR(Seen({2, 1, 4}).b, sign.b, 0.02f);
}

TEST_F(SurfaceTest, SlantedEdgesAreSmoothed) {
    const Ref<MeshRenderer> block = Block({0, 0.5f, 0});
    block->color = Color::Black();
    block->castShadows = false;
    block->Self().SetLocalScale({4, 1, 4});
    block->Self().SetEulerAngles({0, 30, 0});
    const float ground = Seen({0, 0, 6}).g;
    const Picture picture = surface.Capture();
    int halfCovered = 0;
    for (int y = 0; y < picture.size.y; y++)
        for (int x = 0; x < picture.size.x; x++) halfCovered += std::abs(picture.At({x, y}).g / ground - 0.5f) < 0.3f;
    EXPECT_GT(halfCovered, 100);
}

TEST_F(SurfaceTest, TheVignetteDarkensTheWorldTowardsTheCornersAndLeavesTheBackgroundAsItIs) {
    const auto picture = [&] {
        surface.Draw();
        return surface.Capture();
    };
    const Picture plain = picture();
    PostProcessProfile& profile = *world->Get<PostProcessVolume>()->profile;
    profile.vignetteColor = Color::Black();
    profile.vignette = 1;
    const Picture darkened = picture();
    const Vec2Int middle = plain.size / 2, corner{0};
    EXPECT_NEAR(darkened.At(middle).g, plain.At(middle).g, 0.02f);
    EXPECT_GT(plain.At(corner).g, 0.3f);
    EXPECT_LT(darkened.At(corner).g, 0.05f);

    world->FindDescendant("Ground")->SetActive(false);
    const Picture background = picture();
    for (const Vec2Int pixel : {middle, corner}) {
        EXPECT_NEAR(background.At(pixel).r, profile.background.r, 0.01f);
        EXPECT_NEAR(background.At(pixel).b, profile.background.b, 0.01f);
    }
}

TEST_F(SurfaceTest, AWorldUnderAnOpaqueScreenIsNotDrawn) {
    Block({0, 0.5f, 0});
    const DrawStats bare = DrawSettled();
    const Ref<Image> sheet = engine.Spawn("Cover")->FindDescendant("Sheet")->Get<Image>();
    engine.RunFrames();
    // Only a plain box that hides the whole screen at full strength counts.
    for (auto [alpha, radius, shown, isHidden] : {std::tuple{1.0f, 0.0f, 1.0f, true},
                                                  {0.99f, 0.0f, 1.0f, false},
                                                  {1.0f, 30.0f, 1.0f, false},
                                                  {1.0f, 0.0f, 0.5f, false}}) {
        sheet->color = Color{0.2f, 0.4f, 0.6f, alpha};
        sheet->radius = radius;
        sheet->fillAmount = shown;
        engine.RunFrames();
        const DrawStats stats = surface.Draw();
        EXPECT_EQ(stats.triangles < bare.triangles, isHidden) << alpha << " " << radius << " " << shown;
    }
    sheet->color = Color{0.2f, 0.4f, 0.6f, 1};
    sheet->radius = 0;
    sheet->fillAmount = 1;
    EXPECT_NEAR(Seen({0, 0, 0}).b, 0.6f, 0.01f);
}

TEST_F(SurfaceTest, WhatIsDrawnAheadUnderALoadingScreenLeavesNoTrace) {
    Block({0, 0.5f, 0});
    engine.Spawn("Halo");
    surface.Draw();
    const Picture world = surface.Capture();
    const Ref<SceneObject> cover = engine.Spawn("Cover");
    cover->FindDescendant("Sheet")->Get<Image>()->color = Color{0.2f, 0.4f, 0.6f, 1};
    engine.RunFrames();
    // Each picture under it is followed by one more step of drawing the world ahead, and shows none of it.
    for (int step = 0; step < 6; step++) {
        surface.Draw();
        const Picture covered = surface.Capture();
        for (Vec2Int corner : {Vec2Int{0}, covered.size / 2, covered.size - 1})
            EXPECT_NEAR(covered.At(corner).b, 0.6f, 0.01f) << step;
    }
    Destroy(cover);
    engine.RunFrames();
    surface.Draw();
    EXPECT_EQ(surface.Capture().pixels, world.pixels);
}

// A window leaves the canvases out of its first pictures while another thread compiles them.
TEST_F(SurfaceTest, ACoverLeftOutShowsNeitherItselfNorTheWorldAndComesBackWhole) {
    Block({0, 0.5f, 0});
    const Ref<SceneObject> cover = engine.Spawn("Cover");
    cover->FindDescendant("Sheet")->Get<Image>()->color = Color{0.2f, 0.4f, 0.6f, 1};
    engine.RunFrames();
    surface.Draw();
    const Picture covered = surface.Capture();
    bool isOpen = false;
    FrameRenderer renderer;
    renderer.GateInterface([&] { return isOpen; });
    renderer.Draw();
    const Picture left = renderer.Capture();
    const Color background = PostProcessProfile{}.background;
    for (Vec2Int corner : {Vec2Int{0}, left.size / 2, left.size - 1})
        EXPECT_NEAR(left.At(corner).b, background.b, 0.01f) << corner.x << " " << corner.y;
    isOpen = true;
    renderer.Draw();
    EXPECT_EQ(renderer.Capture().pixels, covered.pixels);
}

// Threads of their own draw these ahead, and say nothing of what fails there.
TEST_F(SurfaceTest, EachStepDrawnAheadAloneDrawsWithoutAFault) {
    for (int step = 1; step <= FrameRenderer::precompileStepCount; step++) {
        EXPECT_NO_THROW(FrameRenderer{}.Precompile(step, {90, 160})) << step;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << step;
    }
}

TEST(PictureArea, KeepsThePicturePortraitAndCentred) {
    for (auto [window, corner, size] : {std::array<Vec2Int, 3>{{{540, 960}, {0, 0}, {540, 960}}},
                                        {{{450, 1050}, {0, 0}, {450, 1050}}},
                                        {{{1600, 800}, {575, 0}, {450, 800}}},
                                        {{{270, 1000}, {0, 185}, {270, 630}}}}) {
        EXPECT_EQ(PictureArea::Within(window).corner, corner);
        EXPECT_EQ(PictureArea::Within(window).size, size);
    }
}

}  // namespace
}  // namespace Velmora
