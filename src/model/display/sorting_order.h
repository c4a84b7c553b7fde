// The sorting orders of screen canvases. A menu comes to the front while it is open, and the coin counter stays above
// it.
#pragma once

namespace Velmora {

inline constexpr int SORTING_ORDER_DEFAULT = 0;
inline constexpr int SORTING_ORDER_FRONT = 8;
inline constexpr int SORTING_ORDER_MOST_FRONT = 9;

}  // namespace Velmora
