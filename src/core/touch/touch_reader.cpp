/*
 * Turns the per-frame touch state into gestures that a subclass receives through Notify. Read has
 * to run once a frame, as the double-tap window, the long-touch watch and the movement deltas all
 * build on the frame before. The open-touch flag ties it together: it is raised at a beginning and
 * lowered at an end or cancel.
 */
#include "core/touch/touch_reader.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Velmora {

using namespace MultiPlatformTouchUtils;

void TouchReader::OnEnableTouch(bool enabled) {
    isEnabled = enabled;
    if (!enabled) CancelOpenTouch();
}

void TouchReader::CancelOpenTouch() {
    longTouchCheckSec.reset();
    // The flag is lowered before the call, so a handler that switches the reader off causes no
    // second cancel.
    if (std::exchange(isTouchOpen, false)) Notify(Gesture::Canceled, touchPos);
}

void TouchReader::Read(float deltaTime) {
    if (!isEnabled) return;
    PinchDelta = 0;
    if (doubleTapCheckSec && (*doubleTapCheckSec += deltaTime) >= DoubleTapSecond) doubleTapCheckSec.reset();
    // The frame of a lift can be missed, when something before this reader failed in it.
    if (TouchCount() == 0 || GetTouch(0) == TouchInfo::Began) CancelOpenTouch();
    if (TouchCount() == 0) return;

    info = GetTouchWithGUI(0);
    touchPos = GetTouchPosition(0);
    // The flag is set before Notify, so a handler that disables the reader on Began gets its
    // cancel, and one that does so on Ended does not.
    if (info == TouchInfo::Began) isTouchOpen = true;
    if (info == TouchInfo::Ended || info == TouchInfo::Canceled) isTouchOpen = false;
    // The first five gestures follow the order of TouchInfo, which this cast needs; None is -1 and
    // has no gesture.
    if (info != TouchInfo::None) Notify(static_cast<Gesture>(info), touchPos);
    if (info == TouchInfo::Began) CheckDoubleTap();
    deltaPos = info == TouchInfo::Moved ? touchPos - prevTouchPos : Vec3{0};
    CheckLongTouch(deltaTime);
    if (TouchCount() == 2) ReadSecondFinger();
    prevTouchPos = touchPos;
    prevTouchPos2 = touchPos2;
}

// A hit closes the window, so presses at 0, 0.2 and 0.4 seconds give one double tap, and the third
// opens a new window.
void TouchReader::CheckDoubleTap() {
    if (!doubleTapCheckSec) {
        doubleTapCheckSec = 0;
        return;
    }
    doubleTapCheckSec.reset();
    Notify(Gesture::DoubleTap, touchPos);
}

// Fires once a press: at 0.1 seconds a frame, the eighth still frame after the beginning reaches
// 0.8 and passes the limit. A faster slide ends the watch until the next press.
void TouchReader::CheckLongTouch(float deltaTime) {
    if (info == TouchInfo::Began) longTouchCheckSec = 0;
    const float slide = Length(deltaPos);
    if (!isTouchOpen || slide > LongTouchPermitDelta) longTouchCheckSec.reset();
    if (!longTouchCheckSec) return;

    if (info == TouchInfo::Stationary || (info == TouchInfo::Moved && slide < LongTouchPermitDelta))
        *longTouchCheckSec += deltaTime;
    if (*longTouchCheckSec <= LongTouchSecond) return;
    longTouchCheckSec.reset();
    Notify(Gesture::LongTouch, touchPos);
}

void TouchReader::ReadSecondFinger() {
    info2 = GetTouchWithGUI(1);
    touchPos2 = GetTouchPosition(1);
    deltaPos2 = info2 == TouchInfo::Moved ? touchPos2 - prevTouchPos2 : Vec3{0};
    // On a finger's first frame the previous position belongs to an older touch, so it is skipped.
    // Fingers going from 100 to 120 pixels apart give 20.
    if (info > TouchInfo::Began && info2 > TouchInfo::Began)
        PinchDelta = Distance(touchPos, touchPos2) - Distance(prevTouchPos, prevTouchPos2);
}

std::optional<RaycastHit> TouchReader::IsHit(Vec3 screenPoint, float distance) {
    return Physics::Raycast(Camera::Main()->ScreenPointToRay(Vec2(screenPoint)), distance);
}

std::pair<bool, Ref<SceneObject>> TouchReader::GetHitInfo(Vec3 screenPoint) {
    const std::optional<RaycastHit> hit = IsHit(screenPoint);
    return {hit.has_value(), hit ? hit->collider->GetSceneObject() : nullptr};
}

// Has to follow Read, which sets the pinch back to zero.
void TouchReader::CheckPinchEditor() {
    if (Input::IsKeyHeld("Up"))
        PinchDelta = 10;
    else if (Input::IsKeyHeld("Down"))
        PinchDelta = -10;
}

}  // namespace Velmora
