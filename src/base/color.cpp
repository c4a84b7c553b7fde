/*
 * Turns authored hex text into a Color by way of one 32-bit RRGGBBAA number.
 */
#include "base/color.h"

#include <charconv>
#include <cstdint>

namespace Velmora {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits become eight with an opaque alpha, #FF8000 to 0xFF8000FF, so the same shifts
    // serve both lengths.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Velmora
