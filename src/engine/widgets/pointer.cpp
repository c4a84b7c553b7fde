/*
 * Finds or adds an object's trigger, and picks the signal for an event type by position, so the
 * array must keep the enum's order.
 */
#include "engine/widgets/pointer.h"

namespace Velmora {

EventTrigger& EventTrigger::Of(Ref<SceneObject> object) {
    const Ref<EventTrigger> trigger = object->Get<EventTrigger>();
    return trigger ? *trigger : *object->Add<EventTrigger>();
}

EventTrigger::Event& EventTrigger::On(EventTriggerType type) {
    const std::array events{&onPointerEnter, &onPointerExit, &onPointerDown, &onPointerUp, &onPointerClick};
    return *events.at(static_cast<size_t>(type));
}

}  // namespace Velmora
