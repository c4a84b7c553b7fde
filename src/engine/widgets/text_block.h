// Turns a tagged text into letters, and sets those in lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/math.h"

namespace Velmora {

struct Letter {
    char32_t character = 0;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;
    float advance = 0;
    /// On the baseline: from the start of its line, and down from the top of the block.
    Vec2 pen{0};
};

struct TextBlock {
    struct Line {
        size_t begin, end;
        float width;
    };

    std::vector<Letter> letters;
    std::string plainText;
    std::vector<Line> lines;
    Vec2 size{0};

    /// What looks like a tag and is none stays as text.
    void Read(std::string_view text, float fontSize, bool bold, bool richText);
    /// Wraps at spaces, and within a word that is wider than a line.
    void SetLines(float maxWidth, float lineSpacing, float emptyLineSize);
};

}  // namespace Velmora
