// An on/off switch that flips as soon as it is touched. Its animator follows "boo_on".
#pragma once

#include "base/signal.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class ToggleSwitch final : public Behaviour {
public:
    Signal<void(bool isOn)> OnValueChanged;

    bool IsOn() const { return isOn; }
    void Toggle() { SetOn(!isOn); }
    void SetOn(bool on, bool doTriggerEvent = true);

private:
    void OnCreated() override;

    bool isOn = false;
};

}  // namespace Velmora
