// The size of the picture. Screen points are its pixels, counted from the bottom left.
#pragma once

#include "base/math.h"

namespace Velmora::Screen {

/// 540 by 960 until the host says otherwise.
Vec2Int Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
/// For the host. In a window wider than portrait, this is the size of the centred picture.
void SetSize(Vec2Int size);

}  // namespace Velmora::Screen
