/*
 * Each frame takes over what was fed since the last one. Events that cannot be shown yet stay
 * queued for a later frame.
 */
#include "engine/input/input_module.h"

namespace Velmora {

void InputModule::BeginFrame() {
    strokes = std::exchange(fedStrokes, {});
    heldKeys = fedHeldKeys;

    // A lift stays visible for one frame. A tap fed at once shows Began, then Ended, then is gone.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2{0};
    }
    while (!fedTouches.empty() && Apply(fedTouches.front())) fedTouches.pop_front();
}

bool InputModule::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // Returning true for a dropped event keeps the queue moving.
        if (event.phase == TouchPhase::Began && touches.size() < Input::maxTouches)
            touches.push_back({event.fingerId, event.phase, event.position});
        return true;
    }
    // A frame shows one landing or one lift of a finger, so that neither hides the other.
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;

    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
        touch->phase = event.phase;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Moves add up: from 10 to 14 to 17 gives a delta of 7.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    return true;
}

}  // namespace Velmora
