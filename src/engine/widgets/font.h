// The game's one typeface. Measures are fractions of the font size. It is opened on first use, on the main thread.
#pragma once

#include "engine/assets/sprite.h"

namespace Velmora::Font {

inline constexpr float lineHeight = 1.2f;
inline constexpr float capHeight = 0.72f;

struct GlyphImage {
    /// White.
    Bitmap bitmap;
    /// From the pen to the bitmap's top left corner, in pixels with y up.
    Vec2 bearing{0};
};

float Advance(char32_t character, bool bold);
/// With an outline, gives the letter grown by that many pixels on every side.
GlyphImage Rasterize(char32_t character, bool bold, float pixelSize, float outlinePixels);

}  // namespace Velmora::Font
