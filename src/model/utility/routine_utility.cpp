#include "model/utility/routine_utility.h"

#include "engine/time.h"

namespace Velmora::RoutineUtility {

Routine RestartRoutine(Ref<Behaviour> owner, Routine routine, Routine stopRoutine) {
    // The old routine stops before the new one starts, so the two do not drive the same value
    // together.
    StopRoutineIfExists(std::move(stopRoutine));
    return owner->StartRoutine(std::move(routine));
}

void StopRoutineIfExists(Routine routine) {
    if (routine) routine.Stop();
}

// Takes the callback by value, so that it lives in the coroutine through the wait.
Routine Delay(float delay, std::function<void()> onFinished) {
    co_await WaitSeconds(delay);
    onFinished();
}

void StartDelay(Ref<Behaviour> owner, float delay, std::function<void()> onFinished) {
    owner->StartRoutine(Delay(delay, std::move(onFinished)));
}

Routine Repeat(std::function<float(float)> onUpdate) {
    for (float time = 0;;) {
        // A callback that returns its argument keeps counting; one that returns 0 begins again,
        // with one frame's time on the next call.
        time = onUpdate(time) + Time::DeltaTime();
        co_await NextFrame();
    }
}

void StartRepeat(Ref<Behaviour> owner, std::function<float(float)> onUpdate) {
    owner->StartRoutine(Repeat(std::move(onUpdate)));
}

}  // namespace Velmora::RoutineUtility
