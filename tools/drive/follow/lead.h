// What leads a newcomer who knows no rule of the game: the quest bar's words, read off the screen, and the things that
// they name among those in sight. A word is known only for what it looks like, a drill or a black stone, and not for
// what the thing is for.
#pragma once

#include <optional>
#include <string>

#include "base/math.h"
#include "engine/widgets/widgets.h"

namespace Velmora {

class DrivenGame;
class Eyes;

/// The quest bar's line as the screen shows it, with line breaks as spaces; empty while the bar is not on screen.
std::string QuestLine(const VisibleWidgets& screen);

/// The thing in sight that the quest's words name: of the kinds named, the one named last that is in view, and of that
/// kind the nearest to the player. "Bring coal to the drill" thus leads to the drill, and to coal where no drill shows.
std::optional<Vec3> NamedThingInSight(const DrivenGame& game, const Eyes& eyes, const std::string& quest);

/// The quest's words of four letters or more, in lower case, for matching against what a button says.
std::vector<std::string> QuestWords(const std::string& quest);

}  // namespace Velmora
