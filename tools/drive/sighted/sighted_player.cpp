#include "drive/sighted/sighted_player.h"

#include "drive/sighted/eyes.h"

namespace Velmora {
namespace {

/// Reversing the drag then takes a thumb about a tenth of a second.
constexpr float thumbWidthsPerSecond = 2;

}  // namespace

double PlaySighted(DrivenGame& game, Eyes& eyes, float seconds, AutoGoal goal, std::ostream* report) {
    const LookingOn looking(game, eyes);
    return Autoplay(game, seconds, goal, report,
                    {.sight = &eyes,
                     .thumbSpeed = thumbWidthsPerSecond,
                     .reactionSeconds = static_cast<float>(Eyes::reactionSeconds)});
}

}  // namespace Velmora
