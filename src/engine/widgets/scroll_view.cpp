/*
 * Scrolls content along one axis, reading the current offset back from the content's anchored
 * position. A drag writes offsets directly and lets them pass the ends softly, while LateUpdate
 * measures the speed. Once the drag ends, LateUpdate carries that speed on, slows it and springs
 * any excess back to what Limited allows.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/time.h"

namespace Velmora {
namespace {

constexpr float wheelStep = 140;
/// How far the content can be pulled past an end, and how much of the finger's travel it follows at first.
constexpr float mostOverscroll = 220;
constexpr float overscrollGive = 0.5f;
/// Rates of exponential decay, a second.
constexpr float friction = 3;
constexpr float springRate = 14;
constexpr float restingSpeed = 10;

}  // namespace

void ScrollView::Describe(Fields& fields) { fields("content", content)("horizontal", horizontal); }

void ScrollView::Validate(std::vector<std::string>& problems) {
    if (!content) problems.emplace_back("A scroll view needs its content");
}

float ScrollView::Offset() const { return content->AnchoredPosition()[ScrollAxis()]; }

void ScrollView::SetOffset(float offset) {
    Vec2 position = content->AnchoredPosition();
    position[ScrollAxis()] = offset;
    content->SetAnchoredPosition(position);
}

// Summing local positions up to this object gives the content's pivot in the view's units, and
// taking the offset away leaves where it would stand at offset 0. With that origin at 0, a view
// from -300 to 0 and content from -1000 to 0 can scroll from 0 to 700.
float ScrollView::Limited(float offset) const {
    const int axis = ScrollAxis();
    const Rect view = GetRectTransform().LocalRect();
    const Rect inner = content->LocalRect();
    float pivot = 0;
    for (Ref<SceneObject> object = content->GetSceneObject(); object && object != &Self(); object = object->Parent())
        pivot += object->LocalPosition()[axis];
    const float origin = pivot - Offset();
    const float lowest = view.max[axis] - inner.max[axis] - origin;
    const float highest = view.min[axis] - inner.min[axis] - origin;
    // Content that does not fill the view rests at the top or the left.
    if (lowest > highest) return horizontal ? highest : lowest;
    return Clamp(offset, lowest, highest);
}

void ScrollView::OnWheel(float notches) {
    velocity = 0;
    SetOffset(Limited(Offset() + notches * (horizontal ? wheelStep : -wheelStep)));
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
    isDragging = true;
    draggedOffset = lastOffset = Offset();
}

void ScrollView::OnDrag(const PointerEventData& event) {
    const std::optional<Vec2> to = GetRectTransform().ScreenToLocal(event.position);
    const std::optional<Vec2> from = GetRectTransform().ScreenToLocal(event.position - event.delta);
    if (!isDragging || !to || !from) return;
    // The raw travel is summed without a limit, so that a finger coming back retraces the same
    // curve.
    draggedOffset += (*to - *from)[ScrollAxis()];
    const float limited = Limited(draggedOffset);
    // Past an end the content follows at half speed at first and never goes beyond 220: a pull of
    // 220 shows as about 102.
    SetOffset(limited + mostOverscroll * std::tanh((draggedOffset - limited) * overscrollGive / mostOverscroll));
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    isDragging = false;
    isSpringing = true;
}

void ScrollView::OnDisabled() {
    isDragging = isSpringing = false;
    velocity = 0;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!content || seconds <= 0) return;
    if (isDragging) {
        // Blending over frames keeps one uneven frame from deciding the speed of a flick.
        velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, seconds * 20);
        lastOffset = Offset();
        return;
    }

    const float offset = Offset() + velocity * seconds;
    const float limited = Limited(offset);
    const float excess = offset - limited;
    // Beyond an end the speed decays at a rate of 42 instead of 3, which keeps the overshoot of a
    // flick short.
    velocity *= std::exp(-seconds * (excess == 0 ? friction : 3 * springRate));
    if (std::abs(velocity) < restingSpeed) velocity = 0;
    // Only the player's own pull springs back. A position set from code is limited at once.
    isSpringing &= velocity != 0 || std::abs(excess) > 0.5f;
    SetOffset(isSpringing ? limited + excess * std::exp(-seconds * springRate) : limited);
}

}  // namespace Velmora
