// A value picked along a horizontal track. With `interactable` and `greyWhenDisabled` off it serves as a gauge.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace Velmora {

class Slider final : public Selectable, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    /// Its fill amount follows the value.
    Ref<Image> fill;
    /// Travels the width of its parent.
    Ref<SceneObject> handle;
    /// Raised for every change, from code too.
    Signal<void(float)> onValueChanged;

    Slider() { sink = 0; }

    float Value() const { return value; }
    /// Clamps to the range.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void Describe(Fields& fields) override;
    void OnPointer(EventTriggerType type, const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void CheckForChanges() override;

    bool CatchesTouches() const override { return interactable; }

private:
    void OnEnabled() override;

    float value = 0;
    float shownFraction = -1;
};

}  // namespace Velmora
