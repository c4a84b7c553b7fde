/*
 * Turns a goal on the ground into a dragged finger, at most one frame a step. `Step` checks for
 * arrival and for headway, `NextCorner` picks the point to head for, and `Steer` moves the finger
 * relative to where it landed. They share `origin`: while it is empty the finger is up, and the
 * next step sets a new mark and plans a new path.
 */
#include "drive/walker.h"

#include "drive/driven_game.h"
#include "engine/render/camera.h"

namespace Velmora {
namespace {

/// Stones break and spawn on the way, so a path is soon out of date.
constexpr int framesPerPlan = 10;
/// The player is wider than a path's clearance and cannot reach a corner itself.
constexpr float cornerReach = 0.3f;
constexpr float headway = 0.3f;
constexpr int framesUntilBlocked = 45;
constexpr float dragShareOfWidth = 0.1f;

}  // namespace

Walker::Progress Walker::Step(Vec3 goal, float within) {
    if (!game.IsReady() || !game.Stat().playable) {
        // A lift could press whatever has opened under the finger.
        origin ? game.Cancel() : game.RunFrames();
        origin.reset();
        return Progress::Walking;
    }
    const Vec3 position = WithY(game.PlayerPosition(), 0);
    goal.y = 0;
    if (Distance(position, goal) <= within) return Progress::Arrived;

    if (!origin || Distance(position, mark) > headway) {
        mark = position;
        framesAtMark = 0;
    } else if (++framesAtMark > framesUntilBlocked) {
        // The step that sets the mark counts as 0, the next 45 go on, and the 46th without headway
        // ends here. Starting again from 0 gives a caller who carries on as many tries; the finger
        // stays down.
        framesAtMark = 0;
        return Progress::Blocked;
    }
    Steer(Normalized(NextCorner(position, goal) - position));
    return Progress::Walking;
}

Vec3 Walker::NextCorner(Vec3 position, Vec3 goal) {
    if (!origin || goal != plannedGoal || ++framesSincePlan >= framesPerPlan) {
        path = Navigation::CalculatePath(position, goal);
        if (!path.corners.empty()) path.corners.erase(path.corners.begin());
        plannedGoal = goal;
        framesSincePlan = 0;
    }
    while (!path.corners.empty() && Distance(path.corners.front(), position) < cornerReach)
        path.corners.erase(path.corners.begin());
    // With no corner left, or no path found, it heads straight for the goal.
    return path.corners.empty() ? goal : path.corners.front();
}

void Walker::Steer(Vec3 direction) {
    const auto width = static_cast<float>(game.options.size.x);
    if (!origin) {
        // This frame only lands the finger; the drag begins with the next call.
        finger = *(origin = FreeSpot());
        return game.Down(*origin);
    }
    const SceneObject& camera = Camera::Main()->Self();
    // Screen y grows downward, hence the minus: on a screen 1000 pixels wide, walking straight
    // away from the camera puts the finger 100 pixels above `origin`.
    const Vec2 drag{glm::dot(direction, camera.Right()), -glm::dot(direction, Normalized(WithY(camera.Forward(), 0)))};
    const Vec2 wanted = *origin + drag * (width * dragShareOfWidth);
    const float reach = thumbSpeed * width * DrivenGame::frameSeconds;
    const Vec2 way = wanted - finger;
    finger = thumbSpeed > 0 && Length(way) > reach ? finger + way * (reach / Length(way)) : wanted;
    game.Move(finger);
}

Vec2 Walker::FreeSpot() const {
    const std::vector<VisibleButton> buttons = game.OnScreen().buttons;
    const Vec2 size = game.options.size;
    // Tried in this order, the lower middle first. If buttons cover all fifteen spots, the centre
    // has to do.
    for (float down : {0.75f, 0.3f, 0.4f, 0.6f, 0.85f}) {
        for (float across : {0.5f, 0.3f, 0.7f}) {
            const Vec2 spot = size * Vec2{across, down};
            if (std::ranges::none_of(buttons, [&](const VisibleButton& button) { return button.rect.Contains(spot); }))
                return spot;
        }
    }
    return size * 0.5f;
}

void Walker::Release() {
    if (std::exchange(origin, std::nullopt)) game.Up();
}

float Walker::WalkTo(Vec3 goal, float within, float seconds) {
    for (int frames = RoundToInt(seconds / DrivenGame::frameSeconds); frames > 0; --frames)
        if (Step(goal, within) != Progress::Walking) break;
    // Measured before the release, which runs another frame.
    const float left = Length(WithY(goal - game.PlayerPosition(), 0));
    Release();
    return left;
}

}  // namespace Velmora
