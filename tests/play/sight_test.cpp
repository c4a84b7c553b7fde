#include <gtest/gtest.h>

#include "drive/autoplay/autoplayer.h"
#include "engine/render/camera.h"
#include "engine/render/sight_lines.h"
#include "engine/widgets/widgets.h"
#include "model/components/player_input_component.h"
#include "model/save/floor_save_data.h"
#include "support/playtest.h"
#include "views/world/hud_framing.h"
#include "views/world/keep_in_sight.h"

namespace Velmora {
namespace {

std::vector<Ref<MeshRenderer>> FadedParts(const Playtest& game) {
    std::vector<Ref<MeshRenderer>> faded;
    const Ref<Entity> lift = game.Find("MoneyExchangerComponent").at(0);
    for (const Ref<MeshRenderer>& part : lift->sceneObject->GetAllInChildren<MeshRenderer>())
        if (part->fade < 1) faded.push_back(part);
    return faded;
}

TEST(KeepInSight, WhatHidesThePlayerFadesAndComesBackOnceHeHasWalkedOn) {
    // The lift stands a cell nearer to the camera than the player, and is taller than he is.
    Playtest game{". . . . .", ". . P . .", ". . L . ."};
    game.options.countsHiddenFrames = true;
    const Ref<KeepInSight> keeper = game.Entities().GetFirst<PlayerGroup>()->sceneObject->Get<KeepInSight>();

    // Without the fading every frame loses him.
    keeper->SetEnabled(false);
    game.stats = {};
    game.Wait(0.5f);
    EXPECT_EQ(game.stats.playerHiddenFrames, 30);
    EXPECT_TRUE(FadedParts(game).empty());

    // With it the lift gives way within a few frames, and only the parts in front of him.
    keeper->SetEnabled(true);
    game.stats = {};
    game.Wait(0.5f);
    EXPECT_LE(game.stats.playerHiddenFrames, 3);
    const std::vector<Ref<MeshRenderer>> faded = FadedParts(game);
    ASSERT_FALSE(faded.empty());
    for (const Ref<MeshRenderer>& part : faded) EXPECT_FALSE(SightLines::IsSolid(*part)) << part->Self().Path();
    EXPECT_LT(faded.size(),
              game.Find("MoneyExchangerComponent").at(0)->sceneObject->GetAllInChildren<MeshRenderer>().size());

    game.stats = {};
    game.Walk(Playtest::Cell(4, 0));
    game.Wait(0.5f);
    EXPECT_TRUE(FadedParts(game).empty());
    EXPECT_EQ(game.stats.playerHiddenFrames, 0);
}

/// The centre and the top of what each building draws, on the screen from the bottom left.
std::vector<std::pair<std::string, Vec2>> CampOnScreen(const Playtest& game) {
    std::vector<std::pair<std::string, Vec2>> points;
    for (const char* record :
         {"MoneyExchangerComponent", "FuelTankComponent", "MinionSpawnerComponent", "UpgradeAreaComponent"}) {
        const Ref<SceneObject> building = game.Find(record).at(0)->sceneObject;
        Bounds box{building->Position(), building->Position()};
        for (const Ref<MeshRenderer>& part : building->GetAllInChildren<MeshRenderer>())
            if (part->mesh) {
                const Bounds each = part->mesh->LocalBounds().Transformed(part->Self().WorldMatrix());
                box = {glm::min(box.min, each.min), glm::max(box.max, each.max)};
            }
        for (Vec3 point : {box.Center(), WithY(box.Center(), box.max.y)})
            points.emplace_back(building->name, Vec2{Camera::Main()->WorldToScreenPoint(point)});
    }
    return points;
}

// By the time the side buttons and the drill's bar have come, on the first floor, the player walks back to where he
// arrived.
TEST(HudFraming, TheCampStandsClearOfTheBarsAndButtonsOnEveryScreen) {
    for (Vec2Int size : {Vec2Int{540, 960}, {1080, 1920}, {1080, 2400}, {720, 1500}}) {
        Playtest game{PlaytestSetup{.size = size}};
        const Vec3 arrival = game.PlayerPosition();
        // Long enough for the side buttons and the drill's bar, and short of the first floor's end.
        Autoplay(game, 180);
        ASSERT_EQ(game.SavedFloor().id, "quarry_01");
        // The autoplayer answers what pops up on the way.
        for (int attempt = 0; attempt < 5 && Distance(game.PlayerPosition(), arrival) > 0.5f; attempt++) {
            try {
                game.Walk(arrival);
            } catch (const DriveError&) {
                Autoplay(game, 1);
            }
        }
        game.Wait(2);
        const std::vector<SolidWidget> display = Widgets::SolidOnScreen();
        ASSERT_GT(display.size(), 40u) << "the display has not grown yet";
        const Rect screen{Vec2{0}, Vec2{size}};
        for (const auto& [name, point] : CampOnScreen(game)) {
            EXPECT_TRUE(screen.Contains(point)) << name << " at " << size.x << "x" << size.y;
            for (const SolidWidget& widget : display)
                EXPECT_FALSE(widget.rect.Contains(point))
                    << name << " under " << widget.canvas->name << " at " << size.x << "x" << size.y;
        }
        // He stands at the centre of what the display leaves free.
        const Rect free = HudFraming::FreeRect({"Joystick", "Hint", "LocationOverlay"}, 0.25f, 0.3f);
        const Vec2 player{Camera::Main()->WorldToScreenPoint(game.PlayerPosition())};
        EXPECT_LT(Distance(player, free.Center()), 0.03f * size.y) << size.x << "x" << size.y;
        // And what the camera frames fits in it, as clear of the columns down the sides as of the bars: of a screen
        // taller than the camera's shape, only that shape.
        const Camera& camera = *Camera::Main();
        const Rect frame{camera.frame.min * Vec2{size}, camera.frame.max * Vec2{size}};
        const float shapeHeight = std::min(frame.Size().y, frame.Size().x / camera.keepWidthBelowAspect);
        EXPECT_GE(frame.min.x, free.min.x - 1) << size.x << "x" << size.y;
        EXPECT_LE(frame.max.x, free.max.x + 1) << size.x << "x" << size.y;
        EXPECT_GE(frame.Center().y - shapeHeight / 2, free.min.y - 1) << size.x << "x" << size.y;
        EXPECT_LE(frame.Center().y + shapeHeight / 2, free.max.y + 1) << size.x << "x" << size.y;
    }
}

// A panel that stops play lies over the world for a moment: it must not shrink the view behind it.
TEST(HudFraming, TheViewBehindAPanelThatStopsPlayStaysAsItWas) {
    Playtest game{PlaytestSetup{.size = {540, 960}}};
    Autoplay(game, 60);
    game.Wait(2);
    const Camera& camera = *Camera::Main();
    const Rect before = camera.frame;
    game.Press("Settings");
    game.Wait(2);
    ASSERT_TRUE(Widgets::IsScreenBlocked());
    EXPECT_LT(Distance(camera.frame.min, before.min) + Distance(camera.frame.max, before.max), 0.01f);
}

}  // namespace
}  // namespace Velmora
