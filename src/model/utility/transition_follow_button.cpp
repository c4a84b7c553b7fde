/*
 * Followers are tinted from state that pointer events leave behind: OnPointer sets two flags, and
 * Update compares the tint they call for with the target of the fade and moves `tint` towards it.
 * OnCreated has to come before the first tint, since it records each follower's own colour.
 * SetTint multiplies that recorded colour, not the current one, so tints do not pile up.
 */
#include "model/utility/transition_follow_button.h"

#include "engine/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Velmora {

void TransitionFollowButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("followImages", followImages)("followTexts", followTexts);
    fields("normalColor", normalColor)("highlightedColor", highlightedColor)("pressedColor", pressedColor);
    fields("disabledColor", disabledColor)("colorMultiplier", colorMultiplier)("fadeDuration", fadeDuration);
}

void TransitionFollowButton::OnPointer(EventTriggerType type, const PointerEventData& event) {
    using enum EventTriggerType;
    if (type == PointerDown || type == PointerUp) isPressed = type == PointerDown;
    if (type == PointerEnter || type == PointerExit) isPointerInside = type == PointerEnter;
    Button::OnPointer(type, event);
}

void TransitionFollowButton::OnCreated() {
    Button::OnCreated();
    for (Ref<Image> image : followImages) followers.push_back({image, &image->color, image->color});
    for (Ref<Text> text : followTexts) followers.push_back({text, &text->color, text->color});
}

void TransitionFollowButton::OnEnabled() {
    Button::OnEnabled();
    // A button that was disabled while pressed comes back unpressed, and with its tint set at once
    // instead of faded.
    isPressed = isPointerInside = false;
    fadeFrom = fadeTo = StateColor();
    SetTint(fadeTo);
}

void TransitionFollowButton::Update() {
    if (const Color wanted = StateColor(); wanted != fadeTo) {
        // A fade cut short goes on from the tint now shown, so the colour does not jump.
        fadeFrom = tint;
        fadeTo = wanted;
        fadeTime = 0;
    }
    if (tint == fadeTo) return;
    fadeTime += Time::UnscaledDeltaTime();
    // With a duration of 0.1, 0.025 seconds gives a quarter of the way. A duration of 0 goes
    // straight to `fadeTo`, without the division.
    SetTint(fadeTime < fadeDuration ? Lerp(fadeFrom, fadeTo, fadeTime / fadeDuration) : fadeTo);
}

Color TransitionFollowButton::StateColor() const {
    if (!IsInteractable()) return disabledColor * colorMultiplier;
    return (isPressed ? pressedColor : isPointerInside ? highlightedColor : normalColor) * colorMultiplier;
}

void TransitionFollowButton::SetTint(Color newTint) {
    tint = newTint;
    for (const Follower& follower : followers)
        if (follower.widget) *follower.color = follower.untinted * tint;
}

}  // namespace Velmora
