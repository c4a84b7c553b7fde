// Starting, replacing and stopping the routines of a behaviour. An empty `Routine` is the handle that means none.
#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace Velmora::RoutineUtility {

/// Stops `stopRoutine`, starts `routine` on the owner, and gives the handle to keep.
Routine RestartRoutine(Ref<Behaviour> owner, Routine routine, Routine stopRoutine);
void StopRoutineIfExists(Routine routine);

/// Waits scaled seconds, a frame at the least, and then calls once.
Routine Delay(float delay, std::function<void()> onFinished);
void StartDelay(Ref<Behaviour> owner, float delay, std::function<void()> onFinished);

/// Calls every frame with the time since the start, and counts on from the time that the call gives back.
Routine Repeat(std::function<float(float)> onUpdate);
void StartRepeat(Ref<Behaviour> owner, std::function<float(float)> onUpdate);

}  // namespace Velmora::RoutineUtility
