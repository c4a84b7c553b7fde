// Named colours, and ways to change, make and print a colour.
#pragma once

#include <string>
#include <string_view>

#include "base/color.h"

namespace Velmora::ColorUtility {

/// An opaque colour from 0xRRGGBB.
constexpr Color FromRgb(int rgb) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
}

inline constexpr Color whiteSmoke = FromRgb(0xF5F5F5);
inline constexpr Color gainsboro = FromRgb(0xDCDCDC);
inline constexpr Color silver = FromRgb(0xC0C0C0);
inline constexpr Color paleGreen = FromRgb(0x98FB98);
inline constexpr Color salmon = FromRgb(0xFA8072);
inline constexpr Color tomato = FromRgb(0xFF6347);
inline constexpr Color fireBrick = FromRgb(0xB22222);
inline constexpr Color orange = FromRgb(0xFFA500);
inline constexpr Color goldenRod = FromRgb(0xDAA520);
inline constexpr Color cadetBlue = FromRgb(0x5F9EA0);
inline constexpr Color darkSlateGray = FromRgb(0x2F4F4F);
inline constexpr Color teal = FromRgb(0x008080);
inline constexpr Color steelBlue = FromRgb(0x4682B4);
inline constexpr Color tan = FromRgb(0xD2B48C);
inline constexpr Color violet = FromRgb(0xEE82EE);
inline constexpr Color darkSlateBlue = FromRgb(0x483D8B);
inline constexpr Color darkOliveGreen = FromRgb(0x556B2F);
inline constexpr Color dodgerBlue = FromRgb(0x1E90FF);
inline constexpr Color lightGreen = FromRgb(0x90EE90);
inline constexpr Color lightSalmon = FromRgb(0xFFA07A);
inline constexpr Color mediumSpringGreen = FromRgb(0x00FA9A);
inline constexpr Color orangeRed = FromRgb(0xFF4500);
inline constexpr Color najavoWhite = FromRgb(0xFFDEAD);
inline constexpr Color aqua = FromRgb(0x00FFFF);
inline constexpr Color lime = FromRgb(0x00FF00);

constexpr Color ChangeRed(Color color, float red) { return {red, color.g, color.b, color.a}; }
constexpr Color ChangeGreen(Color color, float green) { return {color.r, green, color.b, color.a}; }
constexpr Color ChangeBlue(Color color, float blue) { return {color.r, color.g, blue, color.a}; }
constexpr Color ChangeAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

/// Moves each channel towards the target's by at most `speed`.
Color TransitionColor(Color color, Color targetColor, float speed);
/// All from 0 to 1.
Color HSLToRGB(float h, float s, float l, float a = 1);
/// Knows the basic English names, in any case. Gives white for any other text.
bool ToColor(std::string_view text, Color& color);
/// "RRGGBBAA", with each channel rounded down.
std::string ToHex(Color color);

}  // namespace Velmora::ColorUtility
