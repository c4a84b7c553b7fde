/*
 * Keeps a value in its range and shows it through a fill amount and a handle's anchors. A press or
 * a drag ends in SetValue, which clamps, updates the picture through CheckForChanges and then
 * raises the signal if the value moved.
 */
#include "engine/widgets/slider.h"

#include "engine/widgets/rect_transform.h"

namespace Velmora {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", value)("minValue", minValue)("maxValue", maxValue)("fill", fill)("handle", handle);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Not-a-number is ignored and leaves the old value.
    if (!std::isnan(newValue)) value = Clamp(newValue, minValue, maxValue);
    CheckForChanges();
}

void Slider::OnEnabled() {
    Watch();
    CheckForChanges();
}

void Slider::CheckForChanges() {
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (std::exchange(shownFraction, fraction) == fraction) return;
    if (fill) fill->fillAmount = fraction;
    if (const Ref<RectTransform> rect = handle ? handle->Get<RectTransform>() : nullptr)
        rect->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

void Slider::OnPointer(EventTriggerType type, const PointerEventData& event) {
    Selectable::OnPointer(type, event);
    if (type == EventTriggerType::PointerDown) OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (!IsInteractable()) return;
    // The handle's anchors are fractions of its parent, so the pointer is measured along that same
    // parent.
    RectTransform& track = handle ? *handle->Parent()->GetInParent<RectTransform>() : GetRectTransform();
    if (const std::optional<Vec2> local = track.ScreenToLocal(event.position)) {
        const Rect rect = track.PlacedRect();
        // On a track from -100 to 100, a pointer at 50 gives the fraction 0.75, or 7.5 in a range
        // of 0 to 10.
        SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, local->x)));
    }
}

}  // namespace Velmora
