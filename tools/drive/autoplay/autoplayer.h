// Plays the game as a sensible person would: it follows the quest, mines, hauls, buys what pays for itself, and goes
// down. It reads whatever it likes but acts only by touch, takes no rewarded ad and spends no token. It remembers
// nothing between calls, so it can take over at any moment of any saved game.
#pragma once

#include <iosfwd>
#include <string>

namespace Velmora {

class DrivenGame;

enum class AutoGoal {
    /// Plays until the time is up.
    None,
    FloorClear,
    /// The following floor has loaded.
    NextFloor,
    AllFloors,
    /// A cleared area has been levelled up on the map, and its first floor has loaded.
    LevelUp,
    /// A pop-up has opened, and is left unanswered.
    PopUp,
};

namespace Auto {
class Sight;
}

/// How the autoplayer takes the game in and acts on it. By default it knows everything and steers at once.
struct Senses {
    /// Null for knowing everything. It must outlive the play.
    const Auto::Sight* sight = nullptr;
    /// See `Walker::thumbSpeed`.
    float thumbSpeed = 0;
    /// Between a button's appearing and its being tapped.
    float reactionSeconds = 0;
};

/// From the driver's names, such as "next-floor". Throws `DriveError`.
AutoGoal ParseAutoGoal(const std::string& name);

/// Gives the seconds of game time that it took, and throws `DriveError` when they run out before the goal. `report`
/// receives a line for each floor.
double Autoplay(DrivenGame& game, float seconds, AutoGoal goal = AutoGoal::None, std::ostream* report = nullptr,
                const Senses& senses = {});

}  // namespace Velmora
