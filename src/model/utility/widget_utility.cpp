/*
 * Wraps plain callbacks as pointer event handlers, and measures and moves rectangles on the
 * screen. The position questions all go through GetPos, which turns the upward y of a screen
 * rectangle into one counted from the top. ConstraintPositionInsideScreen works in those
 * coordinates too, and turns y back when it moves the element.
 */
#include "model/utility/widget_utility.h"

#include "base/log.h"
#include "engine/input/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"

namespace Velmora {

namespace EventTriggerUtility {

void AddEventTrigger(Ref<Widget> image, Action onEvent, EventTriggerType eventTriggerType) {
    if (!onEvent) return;
    // The handler keeps its own copy of the callback and drops the event data.
    EventTrigger::Of(image->GetSceneObject()).On(eventTriggerType).Add([onEvent](const PointerEventData&) {
        onEvent();
    });
}

void AddEventTriggers(Ref<Widget> image, Action onEnter, Action onExit, Action onDown, Action onUp, Action onClick) {
    AddEventTrigger(image, onEnter, EventTriggerType::PointerEnter);
    AddEventTrigger(image, onExit, EventTriggerType::PointerExit);
    AddEventTrigger(image, onDown, EventTriggerType::PointerDown);
    AddEventTrigger(image, onUp, EventTriggerType::PointerUp);
    AddEventTrigger(image, onClick, EventTriggerType::PointerClick);
}

}  // namespace EventTriggerUtility

namespace ElementUIUtility {

Vec2 GetPos(Ref<RectTransform> element, float xAnchor, float yAnchor) {
    const Rect rect = element->ScreenRect();
    // On a screen 1080 high, a rectangle with max.y 1000 has its top at 80. If it is 200 high, a
    // `yAnchor` of 0.5 gives 180.
    return Vec2(rect.min.x, Screen::Height() - rect.max.y) + rect.Size() * Vec2(xAnchor, yAnchor);
}

bool IsOnLeftScreenSide(Ref<RectTransform> element) { return GetX(element, 0.5f) < Screen::Width() / 2; }

bool IsOnTopScreenSide(Ref<RectTransform> element) { return GetY(element, 0.5f) < Screen::Height() / 2; }

void ConstraintPositionInsideScreen(Ref<RectTransform> element) {
    const Vec2 corner = GetPos(element, 0);
    // The furthest top left corner at which the element still fits. An element 200 wide on a
    // screen 1920 wide has room 1720: a corner at 1800 shifts by -80, and one at -30 by 30.
    const Vec2 room = Vec2(Screen::Size()) - element->ScreenRect().Size();
    const auto shift = [&](int axis) {
        return (corner[axis] > room[axis] ? room[axis] : std::max(corner[axis], 0.0f)) - corner[axis];
    };
    // The shift in y counts downwards and the position upwards, hence the minus.
    element->Self().SetPosition(element->Self().Position() + Vec3(shift(0), -shift(1), 0));
}

Ref<Button> SetButton(Ref<SceneObject> root, std::string_view buttonName, std::function<void()> onClick) {
    for (Ref<Button> button : root->GetAllInChildren<Button>(true)) {
        if (button->Self().name != buttonName) continue;
        // Moving the callback inside the loop is sound only because the method returns right after
        // it.
        button->onClick.Add(std::move(onClick));
        return button;
    }
    throw TracedError(fmt::format("{} has no button named {}", root->Path(), buttonName));
}

Ref<RectTransform> MakeSpace(float space, Ref<SceneObject> parent) {
    const Ref<RectTransform> gap = SceneObject::Create("Space", parent)->Add<RectTransform>();
    gap->SetAnchors(Vec2{0.5f}, Vec2{0.5f});
    gap->SetSizeDelta(Vec2{space});
    return gap;
}

}  // namespace ElementUIUtility

}  // namespace Velmora
