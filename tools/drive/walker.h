// Steers the player as a finger would, along the navigation mesh. It answers no pop-up: while the player may not act,
// it waits. Heights are ignored.
#pragma once

#include <optional>

#include "engine/navigation/navigation.h"

namespace Velmora {

class DrivenGame;

class Walker {
public:
    enum class Progress { Walking, Arrived, Blocked };

    explicit Walker(DrivenGame& game) : game(game) {}

    /// Runs one frame toward the goal, unless the player is within that distance of it or can get no nearer. The finger
    /// stays down, and the goal may change from call to call.
    Progress Step(Vec3 goal, float within);
    /// Runs one frame of a drag that steers the player along a direction on the ground, as one does who only follows
    /// what the screen shows, with no thought of the way round. The finger lands first where it is down.
    void Drag(Vec3 direction) { Steer(Normalized(WithY(direction, 0))); }
    bool IsDown() const { return origin.has_value(); }
    /// Lifts the finger if it is down, which runs a frame.
    void Release();
    /// Steps until the player arrives, is blocked or the time is up, and lifts the finger. Gives the distance left.
    float WalkTo(Vec3 goal, float within, float seconds = 60);

    /// How fast the finger slides to where it steers, in screen widths a second, as a thumb does; 0 moves it at once.
    float thumbSpeed = 0;

private:
    Vec3 NextCorner(Vec3 position, Vec3 goal);
    void Steer(Vec3 direction);
    Vec2 FreeSpot() const;

    DrivenGame& game;
    /// Where the finger landed, while it is down.
    std::optional<Vec2> origin;
    /// Where it is now, while it is down.
    Vec2 finger{0};
    NavPath path;
    Vec3 plannedGoal{0};
    int framesSincePlan = 0;
    /// The last place that counted as getting somewhere.
    Vec3 mark{0};
    int framesAtMark = 0;
};

}  // namespace Velmora
