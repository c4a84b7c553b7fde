/*
 * Fades, converts, parses and prints colours with functions that keep no state between calls.
 */
#include "base/utility/color_utility.h"

#include <fmt/core.h>

#include "base/math.h"
#include "base/utility/string_utility.h"

namespace Velmora::ColorUtility {

Color TransitionColor(Color color, Color targetColor, float speed) {
    return {MoveTowards(color.r, targetColor.r, speed), MoveTowards(color.g, targetColor.g, speed),
            MoveTowards(color.b, targetColor.b, speed), MoveTowards(color.a, targetColor.a, speed)};
}

Color HSLToRGB(float h, float s, float l, float a) {
    // The largest and smallest channel values. With s = 1 and l = 0.5 they are 1 and 0.
    const float high = l < 0.5f ? l * (1 + s) : l + s - l * s;
    const float low = 2 * l - high;
    const auto channel = [&](float hue) {
        hue = Repeat(hue, 1);
        // The factor rises from 0 at hue 0 to 2 at 1/3, falls to 0 at 2/3 and is negative beyond,
        // so the flat parts at high and low rely on Lerp clamping it.
        return Lerp(low, high, 6 * std::min(hue, 2.0f / 3 - hue));
    };
    return {channel(h + 1.0f / 3), channel(h), channel(h - 1.0f / 3), a};
}

bool ToColor(std::string_view text, Color& color) {
    static constexpr std::pair<std::string_view, Color> known[] = {
        {"red", {1, 0, 0}},           {"green", {0, 1, 0}},          {"blue", {0, 0, 1}},
        {"cyan", {0, 1, 1}},          {"yellow", FromRgb(0xFFEB04)}, {"magenta", {1, 0, 1}},
        {"black", Color::Black()},    {"white", Color::White()},     {"gray", {0.5f, 0.5f, 0.5f}},
        {"grey", {0.5f, 0.5f, 0.5f}}, {"clear", Color::Clear()},
    };
    const std::string name = StringUtility::ToLower(StringUtility::Trim(text));
    const auto found = std::ranges::find(known, name, &std::pair<std::string_view, Color>::first);
    // White is also a known name, so only the return value tells a match from the fallback.
    color = found == std::end(known) ? Color::White() : found->second;
    return found != std::end(known);
}

std::string ToHex(Color color) {
    std::string hex;
    // A channel of 0.5 gives 127.5, cut to 127 and printed as 7F. The mask keeps every channel to
    // two digits.
    for (float channel : {color.r, color.g, color.b, color.a})
        hex += fmt::format("{:02X}", TruncateToInt(channel * 255) & 255);
    return hex;
}

}  // namespace Velmora::ColorUtility
