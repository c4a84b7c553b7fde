/*
 * Times waits and destroys a coroutine's frame along with its last holder.
 */
#include "base/coroutine.h"

namespace Velmora {

bool Wait::Advance(float deltaTime, float unscaledDeltaTime) {
    if (condition) return condition();
    seconds -= isUnscaled ? unscaledDeltaTime : deltaTime;
    return seconds <= 0;
}

CoroutineHolder::CoroutineHolder(CoroutineState* state) : state(state) {
    // The count is a plain int, so holders of one state must not be copied or dropped on several
    // threads at once.
    if (state) ++state->holders;
}

CoroutineHolder::~CoroutineHolder() {
    if (state && --state->holders == 0) state->frame.destroy();
}

}  // namespace Velmora
