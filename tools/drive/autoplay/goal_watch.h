// Whether a play has reached its goal. Every player of the driver ends on the same goals, counted from the first floor
// that it sees, whatever it knows while it plays.
#pragma once

#include <optional>
#include <string>

#include "base/object.h"
#include "drive/autoplay/autoplayer.h"

namespace Velmora {

class FloorDefinition;
class FloorGroup;

class GoalWatch {
public:
    GoalWatch(DrivenGame& game, AutoGoal goal) : game(game), goal(goal) {}

    /// `hasMetPopUp` serves the goal `PopUp`. Throws `DriveError` for a next floor on the last one.
    bool IsReached(bool hasMetPopUp = false);
    /// The first floor, in the order of play, that is not clear yet; null when all are.
    Ref<FloorDefinition> FirstUnclearedFloor() const;
    /// The cleared area of the lowest level.
    Ref<FloorGroup> AreaToLevelUp() const;
    /// The floor after the one where the watch began.
    const std::string& FollowingFloor() const { return followingFloor; }

private:
    int LevelUps() const;

    DrivenGame& game;
    AutoGoal goal;
    std::optional<int> levelUpsAtStart;
    std::string followingFloor;
};

}  // namespace Velmora
