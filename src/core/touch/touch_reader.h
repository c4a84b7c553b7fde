// Reads gestures from the first finger, and a pinch from the first two. Every touch whose beginning it reported is
// followed by an end or a cancel.
#pragma once

#include <optional>
#include <utility>

#include "base/signal.h"
#include "core/touch/multi_platform_touch_utils.h"
#include "engine/physics/physics.h"

namespace Velmora {

class TouchReader {
public:
    static constexpr float DoubleTapSecond = 0.3f;
    static constexpr float LongTouchSecond = 0.78f;
    /// Pixels a frame.
    static constexpr float LongTouchPermitDelta = 3;

    TouchInfo info = TouchInfo::None, info2 = TouchInfo::None;
    Vec3 touchPos{0}, touchPos2{0};
    Vec3 deltaPos{0}, deltaPos2{0};
    /// How much two fingers spread in this frame.
    float PinchDelta = 0;

    virtual ~TouchReader() = default;

    /// Switching it off cancels a touch that is under way.
    void OnEnableTouch(bool enabled);

    /// What the main camera sees at a screen point.
    static std::optional<RaycastHit> IsHit(Vec3 screenPoint, float distance = INFINITY);
    static std::pair<bool, Ref<SceneObject>> GetHitInfo(Vec3 screenPoint);
    /// Lets the up and down keys stand in for a pinch.
    void CheckPinchEditor();

protected:
    enum class Gesture { Began, Moved, Stayed, Ended, Canceled, DoubleTap, LongTouch };

    void Read(float deltaTime);
    virtual void Notify(Gesture gesture, Vec3 position) = 0;

    /// The hub and the utility's model give their signals the same names.
    template <class Signals>
    static Signal<void(Vec3)>& SignalFor(Gesture gesture, Signals& signals) {
        Signal<void(Vec3)>* const inOrder[] = {
            &signals.onOneTouchBegin,    &signals.onOneTouchMove, &signals.onOneTouchStayed, &signals.onOneTouchEnded,
            &signals.onOneTouchCanceled, &signals.onDoubleTouch,  &signals.onLongTouchBegin};
        return *inOrder[static_cast<int>(gesture)];
    }

private:
    void CancelOpenTouch();
    void CheckDoubleTap();
    void CheckLongTouch(float deltaTime);
    void ReadSecondFinger();

    Vec3 prevTouchPos{0}, prevTouchPos2{0};
    /// The time counted so far, while the window or the watch is open.
    std::optional<float> doubleTapCheckSec, longTouchCheckSec;
    bool isEnabled = true;
    bool isTouchOpen = false;
};

}  // namespace Velmora
