#include <gmock/gmock.h>

#include "drive/autoplay/autoplayer.h"
#include "engine/animation/animator.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "model/components/location_component.h"
#include "model/components/location_ui_component.h"
#include "support/playtest.h"
#include "views/world/hud_framing.h"

namespace Velmora {
namespace {

struct LocationIcons : testing::Test {
    Playtest game{{.floor = {"P f"}, .content = R"({
      "Flag": {"EntityComponent": {"components": {"LocationComponent": {"id": {"icon": "flag"}}}}},
      "QuarryLegend": {"cells": {"f": {"template": "@Flag"}}}})"}};
    LocationComponent& flag = game.First<LocationComponent>();
    LocationIconComponent& icon = game.First<LocationIconComponent>();

    void PutFlag(Vec3 fromPlayer) {
        flag.owner->transform->SetPosition(game.PlayerPosition() + fromPlayer);
        game.Wait(2);
    }
};

TEST_F(LocationIcons, HideNearbyAndOtherwisePointFromInsideTheScreen) {
    PutFlag({0, 0, 9.9f});
    EXPECT_FALSE(game.Shows("9m"));
    PutFlag({0, 0, 10.5f});
    EXPECT_TRUE(game.Shows("10m"));
    EXPECT_FALSE(icon.animator->GetBool("boo_minimized"));

    // The last lies behind the camera.
    for (Vec3 way : {Vec3{30, 0, 0}, {-30, 0, 0}, {0, 0, 60}, {0, 0, -30}, {0, 0, -200}}) {
        PutFlag(way);
        const Vec2 onScreen = Normalized(Vec2{way.x, way.z});
        const Vec2 place = icon.rt->Self().Position();
        EXPECT_TRUE((Rect{{0, 0}, {540, 960}}.Contains(place)));
        EXPECT_GT(glm::dot(place - Vec2{270, 480}, onScreen), 150) << way.x << ", " << way.z;
        EXPECT_GT(glm::dot(Vec2(-icon.gpsIcon->Self().Up()), onScreen), 0.9f) << way.x << ", " << way.z;
        EXPECT_TRUE(icon.animator->GetBool("boo_minimized"));
    }
}

// Between the top of the screen and the bars lies a band where a place is on screen but its marker cannot stand over
// it; there the marker points up at the place rather than lying whole over what is below the bars.
TEST_F(LocationIcons, PointsAtAPlaceUnderTheTopBars) {
    const LocationUIComponent& overlay = game.First<LocationUIComponent>();
    const Vec2 size = icon.Size() * Canvas::ScaleFactor();
    const float top = Screen::Size().y - size.y;                                      // higher up counts as off screen
    const float kept = Screen::Size().y - size.y / 2 - overlay.calibratedPaddingTop;  // the highest a marker goes
    ASSERT_GT(top - size.y / 4 - kept, std::max(size.x, size.y) / 2) << "a band wider than the marker";
    float ahead = 10.5f;
    const auto height = [&](float z) {
        return Camera::Main()->WorldToScreenPoint(game.PlayerPosition() + Vec3{0, 0, z}).y;
    };
    while (height(ahead) < top - size.y / 4 && ahead < 60) ahead += 0.05f;
    ASSERT_LT(height(ahead), top) << "a place in the band under the bars";

    PutFlag({0, 0, ahead});
    EXPECT_TRUE(icon.animator->GetBool("boo_minimized"));
    EXPECT_GT(Vec2(-icon.gpsIcon->Self().Up()).y, 0.9f) << "pointing up";
    EXPECT_LT(icon.rt->Self().Position().y, height(ahead));
}

// On the first floor, once its columns of buttons have come, they reach further in than the overlay's paddings allow
// for; the drill's marker keeps clear of them wherever the drill lies off the screen.
TEST(LocationIcon, KeepsClearOfTheColumnsOfButtonsAtTheSides) {
    Playtest game;
    Autoplay(game, 300);
    const Ref<HudFraming> framing = Camera::Main()->Self().Get<HudFraming>();
    ASSERT_TRUE(framing);
    const Rect free = framing->Measured().value();
    ASSERT_GT(free.min.x, 0) << "a column on the left";
    ASSERT_LT(free.max.x, 540) << "and on the right";

    LocationComponent& drill = game.First<LocationComponent>();
    const LocationIconComponent& icon = game.First<LocationIconComponent>();
    const Vec3 home = drill.owner->transform->Position();
    for (Vec3 way : {Vec3{-30, 0, 0}, {30, 0, 0}, {-30, 0, 20}, {30, 0, 20}, {-30, 0, -20}, {0, 0, 60}}) {
        drill.owner->transform->SetPosition(game.PlayerPosition() + way);
        game.Wait(2);
        ASSERT_TRUE(icon.animator->GetBool("boo_minimized")) << "at the edge";
        const Rect pointer = icon.gpsIcon->GetRectTransform().ScreenRect();
        EXPECT_GE(pointer.min.x, free.min.x) << way.x << ", " << way.z;
        EXPECT_LE(pointer.max.x, free.max.x) << way.x << ", " << way.z;
    }
    drill.owner->transform->SetPosition(home);
}

TEST_F(LocationIcons, CanBeHiddenDestroyedAndMadeAgain) {
    PutFlag({20.5f, 0, 0});
    const auto isShownLater = [&] {
        game.Wait(2.5f);
        return game.Shows("20m");
    };
    EXPECT_EQ(game.Hub().GetLocationByID(flag.id), &flag);
    EXPECT_FALSE(game.Hub().GetLocationByID(LocationID(flag.id)));

    game.Hub().onForceHideAllLocationIcons();
    EXPECT_FALSE(isShownLater());
    game.Hub().onForceShowAllLocationIcons();
    EXPECT_TRUE(isShownLater());
    game.Hub().onDestroyLocationIcon(&flag);
    EXPECT_FALSE(isShownLater());
    EXPECT_THAT(game.All<LocationIconComponent>(), testing::IsEmpty());
    game.Hub().onMakeLocationIcon(&flag);
    EXPECT_TRUE(isShownLater());
}

}  // namespace
}  // namespace Velmora
