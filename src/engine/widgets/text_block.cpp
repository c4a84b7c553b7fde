/*
 * Reads tagged UTF-8 into letters with a size, weight, colour and advance, then sets them in
 * lines. Read comes first and fills the letters; SetLines can then be repeated with other widths,
 * since it rewrites only the lines, the pens and the total size. Open tags are kept on stacks
 * while reading, and FindBreak decides where each line ends.
 */
#include "engine/widgets/text_block.h"

#include <charconv>

#include "engine/widgets/font.h"

namespace Velmora {
namespace {

/// Takes one character off the front. A broken sequence gives a question mark.
char32_t TakeCharacter(std::string_view& text) {
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0) return U'?';
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the payload bits of the lead byte. For the bytes C3 A9 it keeps 3, and the
    // next byte makes that E9. A byte that does not continue the sequence is left in place, so the
    // character after a broken one survives.
    char32_t character = lead & (0x3F >> following);
    for (; following > 0 && !text.empty() && (text.front() & 0xC0) == 0x80; --following, text.remove_prefix(1))
        character = character << 6 | (text.front() & 0x3F);
    return following == 0 ? character : U'?';
}

/// "40", "70%", "+8" or "-8".
std::optional<float> ParseSize(std::string_view value, float fontSize) {
    // With a base of 40, "70%" gives 28, "+8" gives 48 and "-8" gives 32. The plus is removed
    // because from_chars does not accept one, while it reads the minus as part of the number.
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc{} || !std::isfinite(number))
        return {};
    return std::max(value.ends_with('%') ? fontSize * number / 100 : isRelative ? fontSize + number : number, 1.0f);
}

// The bottom entry of each stack is the label's own style and is never popped, so a stray closing
// tag is swallowed without effect. `sizes` must be given its base before Apply is called.
struct OpenTags {
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
    int boldDepth = 0;

    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b") {
            boldDepth = std::max(boldDepth - 1, 0);
        } else if (tag == "/size") {
            if (sizes.size() > 1) sizes.pop_back();
        } else if (tag == "/color") {
            if (colors.size() > 1) colors.pop_back();
        } else if (const auto size =
                       tag.starts_with("size=") ? ParseSize(tag.substr(5), sizes.front()) : std::nullopt) {
            // Relative sizes count from the label's own size, not the enclosing tag's: "50%"
            // inside "size=80" on a label of 40 gives 20.
            sizes.push_back(*size);
        } else if (const auto color = tag.starts_with("color=") ? Color::Parse(tag.substr(6)) : std::nullopt) {
            colors.push_back(color);
        } else {
            return false;
        }
        return true;
    }
};

/// Where the line that starts at `begin` stops, and where the next one starts.
std::pair<size_t, size_t> FindBreak(const std::vector<Letter>& letters, size_t begin, float maxWidth) {
    float width = 0;
    // Equal to `begin` means that no space to break at was found; a space that opens the line does
    // not count.
    size_t lastSpace = begin;
    for (size_t index = begin; index < letters.size(); ++index) {
        if (letters[index].character == '\n') return {index, index + 1};
        if (letters[index].character == ' ') lastSpace = index;
        width += letters[index].advance;
        // A line takes at least one letter however narrow the room is, or SetLines would never
        // advance.
        if (width > maxWidth && index > begin)
            return lastSpace > begin ? std::pair{lastSpace, lastSpace + 1} : std::pair{index, index};
    }
    // The next start lies past the end, which stops the loop in SetLines.
    return {letters.size(), letters.size() + 1};
}

}  // namespace

void TextBlock::Read(std::string_view text, float fontSize, bool bold, bool richText) {
    letters.clear();
    plainText.clear();
    OpenTags tags;
    tags.sizes = {fontSize};
    while (!text.empty()) {
        const size_t close = richText && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        const char* start = text.data();
        Letter letter{TakeCharacter(text), tags.sizes.back(), bold || tags.boldDepth > 0, tags.colors.back()};
        // The source bytes are copied before control characters turn into spaces, so the plain
        // text keeps a tab that the letters show as a space.
        plainText.append(start, text.data());
        if (letter.character < ' ' && letter.character != '\n') letter.character = ' ';
        letter.advance = Font::Advance(letter.character, letter.bold) * letter.size;
        letters.push_back(letter);
    }
}

void TextBlock::SetLines(float maxWidth, float lineSpacing, float emptyLineSize) {
    lines.clear();
    size = Vec2{0};
    // Reaching the size itself still gives a line, so an empty text or one that ends in a newline
    // gets an empty last line with a height.
    for (size_t begin = 0; begin <= letters.size();) {
        const auto [end, next] = FindBreak(letters, begin, maxWidth);
        const std::span line(letters.data() + begin, end - begin);
        const float largest = line.empty() ? emptyLineSize : std::ranges::max(line, {}, &Letter::size).size;
        const float height = largest * Font::lineHeight * lineSpacing;
        // Capitals and digits sit in the middle of the line, so that a label looks centred on its button.
        Vec2 pen{0, -size.y - (height + largest * Font::capHeight) / 2};
        for (Letter& letter : line) {
            letter.pen = pen;
            pen.x += letter.advance;
        }
        lines.push_back({begin, end, pen.x});
        size = {std::max(size.x, pen.x), size.y + height};
        begin = next;
    }
}

}  // namespace Velmora
