/*
 * Answers each query from the engine's current touch list by index, and adjusts only the mouse's
 * phases.
 */
#include "core/touch/multi_platform_touch_utils.h"

#include "engine/input/input.h"
#include "engine/widgets/widgets.h"

namespace Velmora::MultiPlatformTouchUtils {
namespace {

bool IsMouse(int index) { return Input::GetTouch(index).fingerId == Input::mouseFingerId; }
bool IsCovered(int index) { return Widgets::IsPointerOverUI(Input::GetTouch(index).fingerId); }

}  // namespace

int TouchCount() { return Input::TouchCount(); }

TouchInfo GetTouch(int index) {
    if (index >= TouchCount()) return TouchInfo::None;
    // The cast relies on the engine's phases having the same order as TouchInfo, from Began at 0.
    const auto info = static_cast<TouchInfo>(Input::GetTouch(index).phase);
    return info == TouchInfo::Stationary && IsMouse(index) ? TouchInfo::Moved : info;
}

TouchInfo GetTouchWithGUI(int index) {
    const TouchInfo info = GetTouch(index);
    // Fingers pass unchanged even over the interface, and so does the start of a mouse press. A
    // held mouse is already Moved here, so what remains below is a hold or an ending.
    if (info == TouchInfo::None || info == TouchInfo::Began || !IsMouse(index) || !IsCovered(index)) return info;
    return info == TouchInfo::Moved ? TouchInfo::None : TouchInfo::Canceled;
}

Vec3 GetTouchPosition(int index) { return index < TouchCount() ? Vec3(Input::GetTouch(index).position, 0) : Vec3{0}; }

bool IsObjCovering() { return TouchCount() > 0 && IsCovered(TouchCount() - 1); }

}  // namespace Velmora::MultiPlatformTouchUtils
