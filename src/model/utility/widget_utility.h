// Plain callbacks for pointer events, and questions about where a rectangle sits on the screen.
#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/pointer.h"

namespace Velmora {

class Button;

namespace EventTriggerUtility {

using Action = std::function<void()>;

/// Earlier callbacks stay. An empty one is not added.
void AddEventTrigger(Ref<Widget> image, Action onEvent, EventTriggerType eventTriggerType);
void AddEventTriggers(Ref<Widget> image, Action onEnter, Action onExit, Action onDown, Action onUp, Action onClick);

}  // namespace EventTriggerUtility

/// Positions here are pixels from the top left of the screen, and anchors fractions from the element's top left.
namespace ElementUIUtility {

Vec2 GetPos(Ref<RectTransform> element, float xAnchor, float yAnchor);
inline Vec2 GetPos(Ref<RectTransform> element, float anchor) { return GetPos(element, anchor, anchor); }
inline float GetX(Ref<RectTransform> element, float anchor) { return GetPos(element, anchor).x; }
inline float GetY(Ref<RectTransform> element, float anchor) { return GetPos(element, anchor).y; }
bool IsOnLeftScreenSide(Ref<RectTransform> element);
bool IsOnTopScreenSide(Ref<RectTransform> element);
/// For an element of a screen canvas.
void ConstraintPositionInsideScreen(Ref<RectTransform> element);

/// Adds a click handler to the first button of that name below `root`. Throws when there is none.
Ref<Button> SetButton(Ref<SceneObject> root, std::string_view buttonName, std::function<void()> onClick);
/// An empty square, for a gap in a layout.
Ref<RectTransform> MakeSpace(float space, Ref<SceneObject> parent = {});

}  // namespace ElementUIUtility
}  // namespace Velmora
