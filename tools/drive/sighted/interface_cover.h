// Where the interface hides the world: the rectangles of the panels, pictures and texts that are drawn over it, with
// pixels from the bottom left as the engine counts them.
#pragma once

#include <vector>

#include "base/math.h"

namespace Velmora {

/// Only what is drawn solidly enough to hide what lies behind it.
std::vector<Rect> InterfaceCover();

}  // namespace Velmora
