// Controls that are pressed. They sink under the finger and turn grey when not interactable, with all that is below
// them. Both are a matter of drawing only, so clips remain free to move, scale and tint the object.
#pragma once

#include "engine/widgets/pointer.h"

namespace Velmora {

class Selectable : public PointerHandler {
public:
    bool interactable = true;
    bool greyWhenDisabled = true;
    /// How far a press sinks it; 0 for not at all.
    float sink = 1;

    /// Also false below a group that is not interactable.
    bool IsInteractable() const;

    void Describe(Fields& fields) override;
    void OnPointer(EventTriggerType type, const PointerEventData& event) override;
    void Affect(WidgetState& state) const override;

protected:
    virtual void OnClicked() {}
    void OnDisabled() override;

private:
    void SetHeld(bool held);
    float Depth() const;

    bool isDown = false;
    bool isHeld = false;
    double releasedAt = -1;
};

class Button : public Selectable {
public:
    Signal<void()> onClick;

private:
    void OnClicked() override { onClick(); }
};

class Toggle final : public Selectable {
public:
    /// Active while the toggle is on, and while it is off. Either may be missing.
    Ref<SceneObject> onObject, offObject;
    /// Raised for every change, from code too.
    Signal<void(bool)> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override { SetIsOnWithoutNotify(isOn); }
    void OnClicked() override { SetIsOn(!isOn); }

    bool isOn = false;
};

}  // namespace Velmora
