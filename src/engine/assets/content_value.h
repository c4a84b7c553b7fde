// A field whose shape is up to its owner: a number, a text, or a list of these, kept as it was written. Only for
// assets, which make sense of it once they are loaded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/color.h"

namespace Velmora {

class Fields;

struct ContentValue {
    enum class Kind { Number, Text, List };

    Kind kind = Kind::Number;
    /// True and false are 1 and 0.
    float number = 0;
    std::string text;
    /// Set for a text that names a colour.
    std::optional<Color> color;
    std::vector<ContentValue> items;

    void Describe(Fields&) {}
};

}  // namespace Velmora
