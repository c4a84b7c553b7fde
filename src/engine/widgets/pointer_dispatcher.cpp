/*
 * Turns the touches of a frame into widget events. A touch that lands on something becomes a
 * press, which Follow carries along until the lift. Meanwhile the pressed object hears of enter,
 * exit, down, up and click, and the nearest drag handler of the drag. Release closes the object's
 * side and empties `selectedObject`, after which only the drag can go on.
 */
#include "engine/widgets/pointer_dispatcher.h"

#include "base/log.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widgets.h"

namespace Velmora {
namespace {

/// In canvas units. A finger that strays less than this still clicks.
constexpr float dragThreshold = 24;

void Send(EventTriggerType type, const PointerEventData& event) {
    if (!event.selectedObject) return;
    // A handler may disable the next one, so each is tested just before its turn.
    for (Ref<PointerHandler> handler : event.selectedObject->GetAll<PointerHandler>())
        if (handler && handler->IsEnabled()) Log::Guard([&] { handler->OnPointer(type, event); });
}

Ref<Behaviour> FindDragHandler(Ref<SceneObject> object) {
    for (; object; object = object->Parent())
        for (const std::unique_ptr<Behaviour>& behaviour : object->Behaviours())
            if (behaviour->IsEnabled() && dynamic_cast<IDragHandler*>(behaviour.get())) return behaviour.get();
    return {};
}

IDragHandler* Running(Ref<Behaviour> handler) {
    return handler && handler->IsActiveAndEnabled() ? dynamic_cast<IDragHandler*>(handler.Get()) : nullptr;
}

}  // namespace

void PointerDispatcher::Dispatch() {
    // Lifted presses go only now, a call after the lift, so that IsOverUI still answers for a
    // finger that has just left.
    std::erase_if(presses, [](const Press& press) { return press.isLifted; });
    for (int index = 0; index < Input::TouchCount(); ++index) {
        const Touch touch = Input::GetTouch(index);
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
        } else if (touch.phase != TouchPhase::Stationary) {
            for (Press& press : presses)
                if (press.event.pointerId == touch.fingerId) Follow(press, touch);
        }
    }

    if (Input::Wheel() == 0) return;
    if (const Ref<SceneObject> hit = Widgets::Pick(Input::WheelPosition()))
        if (const Ref<ScrollView> view = hit->GetInParent<ScrollView>()) view->OnWheel(Input::Wheel());
}

bool PointerDispatcher::IsOverUI(int fingerId) const {
    return std::ranges::any_of(presses, [fingerId](const Press& press) { return press.event.pointerId == fingerId; });
}

void PointerDispatcher::Begin(const Touch& touch) {
    const Ref<SceneObject> hit = Widgets::Pick(touch.position);
    if (!hit) return;
    const PointerEventData event{touch.fingerId, touch.position, Vec2{0}, touch.position, hit};
    presses.push_back({event, FindDragHandler(hit)});
    if (const Ref<ScrollView> view = presses.back().dragHandler.As<ScrollView>()) view->StopMovement();
    // `isInside` starts out true to match this first enter.
    Send(EventTriggerType::PointerEnter, event);
    Send(EventTriggerType::PointerDown, event);
}

void PointerDispatcher::Follow(Press& press, const Touch& touch) {
    press.event.position = touch.position;
    press.event.delta = touch.delta;
    // The drag goes first: it may release the press, and the object must then hear no more of
    // entering or leaving.
    if (touch.delta != Vec2{0}) Drag(press);

    if (press.event.selectedObject) {
        const bool isInside = Widgets::Pick(touch.position) == press.event.selectedObject;
        if (std::exchange(press.isInside, isInside) != isInside)
            Send(isInside ? EventTriggerType::PointerEnter : EventTriggerType::PointerExit, press.event);
    }

    if (!touch.IsLifted()) return;
    press.isLifted = true;
    // A touch that lifts in another phase than Ended gets its up but no click. After a takeover
    // the object is already released, and this sends nothing.
    Release(press, press.isInside && touch.phase == TouchPhase::Ended);
    if (IDragHandler* handler = Running(press.dragHandler); handler && press.isDragging)
        handler->OnEndDrag(press.event);
}

void PointerDispatcher::Drag(Press& press) {
    if (!press.isDragging && Running(press.dragHandler)) {
        // A handler on the pressed object itself starts with the first movement. One further up
        // waits until the finger has strayed 24 canvas units, 48 pixels at a scale of 2, and then
        // takes the press away without a click.
        const bool takesOver = press.dragHandler->GetSceneObject() != press.event.selectedObject;
        const float travel = Distance(press.event.position, press.event.pressPosition);
        if (takesOver && travel < dragThreshold * Canvas::ScaleFactor()) return;
        press.isDragging = true;
        Running(press.dragHandler)->OnBeginDrag(press.event);
        if (takesOver) Release(press, false);
    }
    if (IDragHandler* handler = Running(press.dragHandler)) Log::Guard([&] { handler->OnDrag(press.event); });
}

// Exit comes last, and only if the finger was still inside. Emptying the object makes a second
// release send nothing.
void PointerDispatcher::Release(Press& press, bool isClick) {
    Send(EventTriggerType::PointerUp, press.event);
    if (isClick) Send(EventTriggerType::PointerClick, press.event);
    if (press.isInside) Send(EventTriggerType::PointerExit, press.event);
    press.event.selectedObject = nullptr;
}

}  // namespace Velmora
