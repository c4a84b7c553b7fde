// How widgets hear of touches. A touch goes to the frontmost object that catches it, and a drag to the nearest drag
// handler at or above that one. Events are delivered at the start of the frame, before any update.
#pragma once

#include "base/signal.h"
#include "engine/widgets/widget.h"

namespace Velmora {

struct PointerEventData {
    int pointerId = 0;
    /// Screen pixels.
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The object whose handlers took the press, from pointer down to pointer up.
    Ref<SceneObject> selectedObject;
};

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick };

/// Catches touches within its rectangle, with or without an image. Every down is followed by an up, while the handler
/// exists; a click follows when the finger lifts over it and did not start to scroll.
class PointerHandler : public Widget {
public:
    virtual void OnPointer(EventTriggerType type, const PointerEventData& event) = 0;
    bool CatchesTouches() const override { return true; }
};

/// For widgets that follow a finger that started on them or on something below them.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    ~IDragHandler() = default;
};

/// Turns an object's pointer events into signals. It may share the object with a button or a slider.
class EventTrigger final : public PointerHandler {
public:
    using Event = Signal<void(const PointerEventData&)>;
    Event onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick;

    /// The object's trigger, added when it has none.
    static EventTrigger& Of(Ref<SceneObject> object);
    Event& On(EventTriggerType type);
    void OnPointer(EventTriggerType type, const PointerEventData& event) override { On(type)(event); }
};

}  // namespace Velmora
