/*
 * Flips on pointer down, not on release, and keeps the stored value and the animator's flag in
 * step.
 */
#include "views/menus/toggle_switch.h"

#include "engine/animation/animator.h"
#include "engine/widgets/pointer.h"

namespace Velmora {

void ToggleSwitch::OnCreated() {
    EventTrigger::Of(GetSceneObject()).onPointerDown.Add(this, [this](const PointerEventData&) { Toggle(); });
}

void ToggleSwitch::SetOn(bool on, bool doTriggerEvent) {
    isOn = on;
    Self().Get<Animator>()->SetBool("boo_on", isOn);
    // Raised even when the value has not changed; pass false to set a state silently.
    if (doTriggerEvent) OnValueChanged(isOn);
}

}  // namespace Velmora
