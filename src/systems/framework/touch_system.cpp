/*
 * Subscribes the inherited `OnEnableTouch` to the hub's enable signal.
 */
#include "systems/framework/touch_system.h"

namespace Velmora {

void TouchSystem::SetupEvents() { gameEvent->onEnableTounch.Add(this, &TouchSystem::OnEnableTouch); }

}  // namespace Velmora
