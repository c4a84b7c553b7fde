// The items that lie about a floor, such as TNT or a golden pickaxe. The autoplayer takes one that it passes near, as
// a person would, but only while it is free: the first of each kind costs nothing, and it spends no token.
#pragma once

#include "drive/autoplay/turn.h"

namespace Velmora::Auto {

/// Goes to the nearest free item, if it takes no longer than that to get there, and stops on it to take it.
bool TakeFreeItem(Turn& turn, float withinSeconds);

}  // namespace Velmora::Auto
