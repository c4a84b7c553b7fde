// Looking for what the player has not seen yet, as a stranger to the floor does: along the guide arrow while one is
// drawn, and otherwise toward the largest stretch of unseen floor that is nearest.
#pragma once

#include "drive/autoplay/turn.h"

namespace Velmora::Auto {

/// False when the player knows everything, or has seen all that can be reached.
bool Explore(Turn& turn);

}  // namespace Velmora::Auto
