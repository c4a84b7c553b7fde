/*
 * Steps a list of coroutines once per update, passing them the frame's time through the static
 * `timeInFrame`. Sequences come in through two hub signals and leave when `Step` returns false.
 */
#include "systems/framework/tween_system.h"

namespace Velmora {

Routine TweenSystem::WaitTime(float waitTime) { return Delay(waitTime, {}); }

Routine TweenSystem::Tween(float tweenTime, std::function<void(float)> tweenFunction) {
    // With a time of 0.5 and frames of 0.2 the function gets 0, 0.4, 0.8 and then 1; with zero or
    // less it gets just the 1, at once.
    for (float counter = 0; counter < tweenTime;) {
        tweenFunction(counter / tweenTime);
        counter += timeInFrame;
        co_await NextFrame();
    }
    tweenFunction(1);
}

Routine TweenSystem::Delay(float waitTime, std::function<void()> delayedFunction) {
    for (float counter = 0; counter < waitTime;) {
        counter += timeInFrame;
        co_await NextFrame();
    }
    if (delayedFunction) delayedFunction();
}

void TweenSystem::SetupEvents() {
    gameEvent->onTweenActivate.Add(this, &TweenSystem::TweenAdd);
    gameEvent->onTweenDelay.Add(this, &TweenSystem::TweenDelay);
}

void TweenSystem::OnUpdate(float deltaTime) {
    timeInFrame = deltaTime;
    // Backwards, so that erasing an ended sequence doesn't shift those still to be stepped, and
    // one added during the walk waits for the next frame.
    for (size_t index = enumerators.size(); index-- > 0;) {
        // A copy, because a step that starts another sequence may move the list.
        Routine sequence = enumerators[index];
        if (!sequence.Step()) enumerators.erase(enumerators.begin() + index);
    }
}

void TweenSystem::TweenAdd(AGameSystem*, Routine sequence) {
    if (sequence) enumerators.push_back(std::move(sequence));
}

void TweenSystem::TweenDelay(float delay, std::function<void()> onFinished) {
    enumerators.push_back(Delay(delay, std::move(onFinished)));
}

}  // namespace Velmora
