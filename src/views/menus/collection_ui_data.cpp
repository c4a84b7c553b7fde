/*
 * Turns an item's raw counts and buff values into the figures and text that the panels print.
 */
#include "views/menus/collection_ui_data.h"

#include <fmt/core.h>

#include <cmath>

#include "base/math.h"
#include "model/collection/collection_buff.h"

namespace Velmora {

// Saturates, so a count at the top of the int range stays there instead of overflowing.
int CollectionUIData::CurrentCountDisplay() const { return SaturatingAdd(currentCount, 1); }

int CollectionUIData::MaxCountDisplay() const { return SaturatingAdd(maxCount, 1); }

// Only the first placeholder is replaced, and a template without one comes back unchanged. A value
// of 2.34 becomes 23.4, rounds to 23 and prints as "2.3".
std::string CollectionUIData::ValueText(float value) const {
    const std::string_view placeholder = CollectionBuff::VALUE;
    std::string text = valueDisplayTemplate;
    if (const size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), fmt::format("{}", std::round(value * 10.0) / 10));
    return text;
}

}  // namespace Velmora
