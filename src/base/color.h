// A colour as authored: sRGB channels and straight alpha, 0 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace Velmora {

// A plain value, opaque white by default. The operators treat alpha like the other channels and
// clamp nothing, so White() + White() has alpha 2.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha as well: White() * 0.5f has alpha 0.5. Follow it with WithAlpha to darken
    // without fading.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares floats exactly, so computed colours that look alike may differ.
    bool operator==(const Color&) const = default;
};

}  // namespace Velmora
