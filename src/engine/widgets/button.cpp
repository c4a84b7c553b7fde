/*
 * Turns pointer events into a held state and that state into a change of drawing. OnPointer keeps
 * the press, SetHeld notes when it ends, and Depth makes of both a number that Affect applies. A
 * click reaches subclasses through OnClicked, by which Toggle flips its value and shows one of its
 * two objects.
 */
#include "engine/widgets/button.h"

#include "engine/time.h"
#include "engine/widgets/widget_state.h"

namespace Velmora {
namespace {

constexpr float reboundSeconds = 0.22f;

}  // namespace

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable)("greyWhenDisabled", greyWhenDisabled)("sink", sink);
}

bool Selectable::IsInteractable() const {
    for (Ref<SceneObject> object = GetSceneObject(); object; object = object->Parent())
        if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
            group && group->IsEnabled() && !group->interactable)
            return false;
    return interactable;
}

void Selectable::OnPointer(EventTriggerType type, const PointerEventData&) {
    switch (type) {
        // isDown outlives an exit, so a finger that slides off and back on sinks the control again
        // without a new press.
        case EventTriggerType::PointerDown: isDown = IsInteractable(); [[fallthrough]];
        case EventTriggerType::PointerEnter: return SetHeld(isDown);
        case EventTriggerType::PointerUp: isDown = false; [[fallthrough]];
        case EventTriggerType::PointerExit: return SetHeld(false);
        case EventTriggerType::PointerClick:
            if (IsActiveAndEnabled() && IsInteractable()) OnClicked();
    }
}

// Goes around SetHeld, so that being disabled starts no rebound.
void Selectable::OnDisabled() { isDown = isHeld = false; }

void Selectable::SetHeld(bool held) {
    if (std::exchange(isHeld, held) && !held) releasedAt = Time::UnscaledElapsed();
}

float Selectable::Depth() const {
    if (isHeld) return 1;
    // Springs back a little past its rest.
    const float progress = static_cast<float>(Time::UnscaledElapsed() - releasedAt) / reboundSeconds;
    // Halfway through, 0.5 * cos(0.75 pi) gives about -0.35: the control is briefly larger and
    // higher than at rest.
    return progress < 1 ? (1 - progress) * std::cos(progress * 1.5f * pi) : 0;
}

void Selectable::Affect(WidgetState& state) const {
    if (!state.isForDrawing) return;
    state.isGrey |= !interactable && greyWhenDisabled;
    const float depth = Depth() * sink;
    if (depth == 0) return;
    // A wide button loses no more at its ends than a small one.
    const Vec2 size = state.rect.Size();
    // At full depth a width of 200 or of 600 loses 18 units alike, by scales of 0.91 and 0.97.
    const float scale = 1 - depth * 18 / std::max({size.x, size.y, 200.0f});
    // The first term makes the rectangle shrink about its own centre instead of the object's
    // origin.
    const Vec2 shift = state.rect.Center() * (1 - scale) - Vec2{0, 5 * depth};
    state.mapping.matrix *= Compose({shift, 0}, noRotation, Vec3{scale});
    // Clamped, or the rebound's negative depth would brighten the control.
    state.brightness *= 1 - 0.1f * Clamp01(depth);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn)("onObject", onObject)("offObject", offObject);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    if (onObject) onObject->SetActive(on);
    if (offObject) offObject->SetActive(!on);
}

}  // namespace Velmora
