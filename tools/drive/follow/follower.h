// The newcomer: a player who has read nothing and knows no rule of the game. It sees what the sighted player sees and
// remembers nothing from one moment to the next. While the guide arrow shows it drags along it; else, while the quest
// bar names a thing in sight, it drags toward that; else it wanders. On a pop-up it presses the most prominent button,
// and where the lead brings it no further, the most prominent prompt over the world.
// It never reads the game's state to decide: where it wanders or sticks, the game fails to lead.
#pragma once

#include <iosfwd>

#include "drive/autoplay/autoplayer.h"

namespace Velmora {

class Eyes;

struct Following {
    /// Of game time, until the goal or the end.
    double seconds = 0;
    /// The time in which it dragged and the player did not move.
    double stuck = 0;
};

/// Throws `DriveError` when the seconds run out before the goal; with no goal it follows that long. `report` receives a
/// line at the end.
Following Follow(DrivenGame& game, Eyes& eyes, float seconds, AutoGoal goal = AutoGoal::None,
                 std::ostream* report = nullptr);

}  // namespace Velmora
