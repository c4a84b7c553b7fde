// Leaving a floor: through the gate, or by way of the map.
#pragma once

#include "drive/autoplay/turn.h"

namespace Velmora {
struct FloorDefinition;
struct FloorGroup;
}  // namespace Velmora

namespace Velmora::Auto {

/// Both answer false when there is no way to do it for now.
bool GoToFloor(Turn& turn, Ref<FloorDefinition> floor);
bool LevelUp(Turn& turn, Ref<FloorGroup> area);

}  // namespace Velmora::Auto
