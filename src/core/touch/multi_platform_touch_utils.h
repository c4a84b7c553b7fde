// The fingers of this frame, with the mouse as one of them.
#pragma once

#include "base/math.h"

namespace Velmora {

enum class TouchInfo { None = -1, Began, Moved, Stationary, Ended, Canceled };

namespace MultiPlatformTouchUtils {

int TouchCount();
/// `None` for an index at or above the count. A held mouse button always reads as `Moved`.
TouchInfo GetTouch(int index);
/// As `GetTouch`, but a mouse press that began over the interface is `None` while held and ends as `Canceled`.
TouchInfo GetTouchWithGUI(int index);
/// Screen pixels; zero for an index at or above the count.
Vec3 GetTouchPosition(int index);
/// Whether the latest press that is still down began over the interface.
bool IsObjCovering();

}  // namespace MultiPlatformTouchUtils
}  // namespace Velmora
