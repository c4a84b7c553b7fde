// The autoplayer's priorities on a floor: the quest first, then whatever fills the drill soonest.
#pragma once

#include "drive/autoplay/turn.h"

namespace Velmora::Auto {

/// Does the most useful thing on the floor. False when the floor is clear and nothing on it is worth staying for.
bool WorkFloor(Turn& turn);

}  // namespace Velmora::Auto
