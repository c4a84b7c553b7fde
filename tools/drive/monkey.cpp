/*
 * Plays random mischief in stretches of game time, and after each stretch proves that a player
 * could still get back to walking. Acts are drawn by weight and may leave a mess for the next one,
 * such as lost focus or an open panel. The recovery gives the focus back, lifts the finger and
 * dismisses panels until a drag moves the player, or throws when its patience runs out. The
 * choices come from one seeded stream, so adding or removing a single draw changes all that follow
 * it in a run.
 */
#include "drive/monkey.h"

#include <fmt/ranges.h>

#include <map>

#include "app/application.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/driven_game.h"
#include "drive/walker.h"
#include "engine/input/input.h"

namespace Velmora {
namespace {

/// Mostly short: closing any menu gives the controls back, so more mischief would hide that they were lost.
constexpr std::array secondsBetweenChecks{0.5, 1.0, 1.0, 2.0, 2.0, 4.0, 8.0, 20.0};
/// Longer than any cart ride, ad or scene.
constexpr float patience = 90;

// Any part of the name will do, but the case counts: "CloseButton" is a way out, "close" is not.
bool IsWayOut(const VisibleButton& button) {
    const auto isNamed = [&](std::string_view word) { return button.name.find(word) != std::string::npos; };
    return std::ranges::any_of(std::array{"Close", "Ok", "Cancel", "Take"}, isNamed);
}

}  // namespace

void Monkey::Play(float seconds) {
    // The recovery is the loop's last step, so it also follows the final stretch, which is cut
    // short at the end. It takes game time itself, so a run may last longer than asked.
    for (const double end = game.SecondsRun() + seconds; game.SecondsRun() < end; GetBackToPlaying()) {
        const double check = std::min(end, game.SecondsRun() + OneOf(secondsBetweenChecks));
        while (game.SecondsRun() < check) Act();
    }
}

void Monkey::Act() {
    static constexpr std::pair<int, void (Monkey::*)()> actions[] = {
        {20, &Monkey::TapAnywhere},  {90, &Monkey::PressAnyButton}, {10, &Monkey::PressTwoButtons},
        {12, &Monkey::Drag},         {30, &Monkey::VisitAnything},  {20, &Monkey::Idle},
        {4, &Monkey::UseKeyboard},   {6, &Monkey::ChangeFocus},     {5, &Monkey::JumpClock},
        {3, &Monkey::ChangeNetwork}, {1, &Monkey::Restart},         {8, &Monkey::PlaySensibly},
        {10, &Monkey::Stutter},
    };
    int total = 0;
    for (const auto& [weight, action] : actions) total += weight;
    // The weights add up to 219, so the lot lies from 0 to 218. A lot of 115 drops to 95, then 5,
    // then -5, which picks `PressTwoButtons`. A new action needs only its row in the table.
    int lot = Below(total);
    for (const auto& [weight, action] : actions)
        if ((lot -= weight) < 0) return (this->*action)();
}

Vec2 Monkey::AnyPoint() { return Vec2{Between(0, 1), Between(0, 1)} * Vec2{game.options.size}; }

void Monkey::TapAnywhere() { game.Tap(AnyPoint()); }

void Monkey::PressAnyButton() {
    const std::vector<VisibleButton> buttons = game.OnScreen().buttons;
    // With nothing to press, frames must still run, since the loop in `Play` ends by game time.
    if (buttons.empty()) return game.RunFrames();
    // The point is kept, not the button: later taps land on the same spot even if the first one
    // made the button vanish.
    const Vec2 point = OneOf(buttons).tapPoint;
    // Impatient presses, and the next action, land while panels are still coming and going.
    for (int taps = OneOf(std::array{1, 1, 1, 2, 4}); taps > 0; --taps) game.Tap(point);
    game.RunFrames(OneOf(std::array{0, 3, 12, 30, 50}));
}

void Monkey::PressTwoButtons() {
    const std::vector<VisibleButton> buttons = game.OnScreen().buttons;
    if (buttons.empty()) return game.RunFrames();
    constexpr int secondFinger = 1;
    const Vec2 second = OneOf(buttons).tapPoint;
    // The feed counts y from the opposite edge to the tap points: on a screen 1600 high, 100
    // becomes 1500.
    InputFeed::TouchDown(secondFinger, {second.x, static_cast<float>(game.options.size.y) - second.y});
    game.Down(OneOf(buttons).tapPoint);
    // Half the time the first finger lifts at once, before a frame has run; otherwise it outlasts
    // the second one.
    if (Below(2)) game.Up();
    game.RunFrames(OneOf(std::array{0, 0, 5, 60}));
    InputFeed::TouchUp(secondFinger);
    game.Up();
}

void Monkey::Drag() {
    game.Down(AnyPoint());
    for (int moves = 1 + Below(4); moves > 0; --moves) {
        // Reaches a tenth of the screen beyond each edge: on a width of 1000, x runs from -100 to
        // nearly 1100.
        game.Move(AnyPoint() * 1.2f - Vec2{game.options.size} * 0.1f);
        game.RunFrames(Below(25));
        if (Below(12) == 0) Below(2) ? ChangeFocus() : JumpClock();
    }
    Below(6) ? game.Up() : game.Cancel();
}

/// Each kind of thing is as likely as any other, however many stones there are.
void Monkey::VisitAnything() {
    if (!game.IsReady() || !game.Stat().playable) return game.RunFrames(10);
    // Sorted by name, so that the same draw picks the same kind of thing in every run with the
    // same seed.
    std::map<std::string, std::vector<Vec3>> placesByName;
    for (const Ref<Entity>& entity : game.Entities().GetAll()) {
        const Vec3 place = entity->transform->Position();
        if (Distance(place, game.PlayerPosition()) < 40) placesByName[entity->sceneObject->name].push_back(place);
    }
    // Buildings are used from the side of the camera.
    const Vec3 goal = OneOf(OneOf(placesByName).second) + Vec3{0, 0, -Between(0, 2.5f)};
    Walker walker(game);
    for (int frames = Below(400); frames > 0 && game.IsReady() && game.Stat().playable; --frames)
        if (walker.Step(goal, 0.3f) != Walker::Progress::Walking) break;
    // Needed however the loop ended: by arriving, by running out of frames, or because play
    // stopped under the walker.
    walker.Release();
    game.Wait(OneOf(std::array{0.1f, 0.5f, 2.0f, 4.0f}));
}

/// It stops at any moment, so that the next mischief strikes in the middle of a delivery, a ride or a scene.
void Monkey::PlaySensibly() {
    Autoplay(game, Between(2, 30));
    // The autoplayer may be cut off in the middle of a drag, so the finger is lifted for it.
    game.Up();
}

void Monkey::Idle() { game.Wait(OneOf(std::array{0.05f, 0.3f, 0.7f, 3.2f})); }

/// Frames as a struggling machine gives them.
void Monkey::Stutter() {
    for (int frames = Below(12); frames > 0; --frames) {
        game.App().RunFrame(OneOf(std::array{0.0f, 0.1f, 0.3f, 5.0f}));
        game.RunFrames();
    }
}

void Monkey::UseKeyboard() {
    if (Below(3))
        game.Key(OneOf(std::array{"Space", "Escape", "Return", "Backspace", "Up", "Down", "Tab", "F1"}));
    else
        game.Type(OneOf(std::array{"7", "-1", "99999999999", "<b><size=", "é∞", "\xff\xc3"}));
}

void Monkey::ChangeFocus() {
    game.SetFocus(false);
    game.RunFrames(Below(30));
    if (Below(3) == 0) JumpClock();
    // One time in eight the focus stays lost, until a later act or `GetBackToPlaying` returns it.
    if (Below(8)) game.SetFocus(true);
}

void Monkey::JumpClock() {
    constexpr double day = 86'400;
    // One jump in six lands in the last two seconds of the current day, so that midnight passes
    // during play.
    if (Below(6) == 0) {
        const DateTime now = game.clock.now;
        game.clock.now = now.Date().AddSeconds(day - Between(0, 2));
        return;
    }
    const double span =
        OneOf(std::array{2.0, 60.0, 3600.0, day, 8 * day, 400 * day, 80 * 365 * day}) * Between(0.5f, 1);
    const int year = game.clock.now.Year();
    // Keeps the clock within bounds: after 2100 it goes back, up to 1990 it goes forward, and
    // between them either way. A long jump from 2090 may reach 2170, but the next one of this kind
    // then goes back.
    const bool goesBack = year > 2100 || (year > 1990 && Below(2));
    game.MoveClock(goesBack ? -span : span);
}

void Monkey::ChangeNetwork() { game.SetNetwork(Below(3)); }

void Monkey::Restart() {
    game.Quit();
    // The clock may move while the game is shut, as if the player had come back much later.
    if (Below(2)) JumpClock();
    game.Boot();
    game.RunFrames();
}

void Monkey::GetBackToPlaying() {
    game.SetFocus(true);
    game.Up();
    // The wait in `Dismiss` moves game time on, so the limit is reached even when `CanWalk` gives
    // up at once.
    for (const double end = game.SecondsRun() + patience; !CanWalk(); Dismiss())
        if (game.SecondsRun() > end) throw DriveError("the player cannot get back to playing: " + DescribeScreen());
}

bool Monkey::CanWalk() {
    const auto isFree = [this] { return game.IsReady() && game.Stat().playable && !game.Stat().currentOpenUI; };
    const Vec2 middle = Vec2{game.options.size} * Vec2{Between(0.3f, 0.7f), 0.5f};
    if (!isFree() || Widgets::IsOverUI(middle)) return false;
    const Vec3 start = game.PlayerPosition();
    const float angle = Between(0, 6.283f);
    game.Down(middle);
    // Drags by an eighth of the screen's height, 200 pixels of 1600, in a random direction. If a
    // wall is in the way, the next try draws another angle.
    game.Move(middle + Vec2{std::cos(angle), std::sin(angle)} * middle.y * 0.25f);
    game.Wait(0.3f);
    game.Up();
    // Asked again because the drag itself may have led to a menu or a scene.
    return isFree() && Distance(game.PlayerPosition(), start) > 0.2f;
}

void Monkey::Dismiss() {
    game.Wait(0.4f);
    std::vector<VisibleButton> buttons = game.OnScreen().buttons;
    std::erase_if(buttons, std::not_fn(IsWayOut));
    // Without a way out in sight, the middle of the screen is tapped, for panels that close or go
    // on at a touch.
    game.Tap(buttons.empty() ? Vec2{game.options.size} / 2.0f : OneOf(buttons).tapPoint);
}

std::string Monkey::DescribeScreen() const {
    if (!game.IsReady()) return "the game scene does not finish loading";
    std::vector<std::string> names;
    for (const VisibleButton& button : game.OnScreen().buttons) names.push_back(button.name);
    const Ref<SceneObject> menu = game.Stat().currentOpenUI;
    const Vec3 place = game.PlayerPosition();
    return fmt::format("playable {}, open menu {}, player at {:.1f} {:.1f}, buttons {}", game.Stat().playable,
                       menu ? menu->name : "none", place.x, place.z, fmt::join(names, " "));
}

}  // namespace Velmora
