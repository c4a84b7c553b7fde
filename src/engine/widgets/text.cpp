/*
 * Lays out a label and paints its letters. Measuring and painting both go through BlockFor, which
 * reads the text again when an input changes and breaks the lines again when an input or the room
 * changes. The block and its scale sit in one cache and fit only the room asked for last, so they
 * must be used before another room is asked for. Letters keep their unshrunk size in the block,
 * and the scale is applied on the way out.
 */
#include "engine/widgets/text.h"

#include "engine/widgets/painter.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text_block.h"

namespace Velmora {
namespace {

constexpr float unlimited = 1e9f;
/// Shrinking goes by steps, so that a changing number needs letters of few sizes.
constexpr float shrinkStep = 0.95f;

}  // namespace

struct Text::Cache {
    using Inputs = std::tuple<std::string, float, bool, bool, bool, bool, float, float, float>;
    // These are references, so comparing copies no string; assigning them to an Inputs does copy.
    // Colours, alignment and shadow are left out because they move no letter within the block.
    static auto InputsOf(const Text& label) {
        return std::tie(label.text, label.fontSize, label.bold, label.richText, label.wrap, label.shrink,
                        label.minFontSize, label.lineSpacing, label.outline);
    }

    Inputs laidOutFor;
    // Kept apart from `laidOutFor`, since measuring or painting may read new text before
    // CheckForChanges runs; with one shared record that change would then go unnoticed and no
    // layout would be requested.
    std::optional<Inputs> readFor;
    std::optional<Vec2> room;
    TextBlock block;
    float scale = 1;
};

Text::Text() : cache(std::make_unique<Cache>()) {}
Text::~Text() = default;

void Text::Describe(Fields& fields) {
    fields("text", text)("fontSize", fontSize)("color", color)("align", align)("bold", bold)("richText", richText);
    fields("wrap", wrap)("shrink", shrink)("minFontSize", minFontSize)("lineSpacing", lineSpacing)("fit", fit);
    fields("outline", outline)("shadow", shadow)("outlineColor", outlineColor);
}

void Text::SetText(std::string newText) {
    text = std::move(newText);
    // A disabled label needs no check here, as enabling it requests a layout anyway.
    if (IsActiveAndEnabled()) CheckForChanges();
}

void Text::CheckForChanges() {
    if (cache->laidOutFor == Cache::InputsOf(*this)) return;
    cache->laidOutFor = Cache::InputsOf(*this);
    GetRectTransform().RequestLayout();
}

std::string Text::PlainText() const {
    TextBlock block;
    block.Read(text, fontSize, bold, richText);
    return block.plainText;
}

const TextBlock& Text::BlockFor(Vec2 room) {
    TextBlock& block = cache->block;
    if (!cache->readFor || *cache->readFor != Cache::InputsOf(*this)) {
        cache->readFor = Cache::InputsOf(*this);
        cache->room.reset();
        block.Read(text, fontSize, bold, richText);
    }
    // The room is stored as it was passed, before zeros are replaced below, so that the same
    // request matches next time.
    if (std::exchange(cache->room, room) == room) return block;

    // A line's leading may overhang its rectangle.
    const Vec2 slack{0.1f - 2 * outline * fontSize, 0.3f * fontSize};
    for (int axis : {0, 1})
        if (room[axis] <= 0) room[axis] = unlimited;
    // The room is divided by the scale instead of resizing the letters. From size 40 with a
    // minimum of 20 it stops at about 20.5, as the next step would be 19.5, and the block is
    // returned even if it still does not fit.
    for (float& scale = cache->scale = 1;; scale *= shrinkStep) {
        const Vec2 limit = room / scale + slack;
        block.SetLines(wrap ? limit.x : unlimited, lineSpacing, fontSize);
        const bool fits = block.size.x <= limit.x && block.size.y <= limit.y;
        if (fits || !shrink || fontSize * scale * shrinkStep < std::max(minFontSize, 1.0f)) return block;
    }
}

float Text::ContentSize(int axis) {
    // No room on either axis means no limit, so this is the natural width on unwrapped lines. The
    // outline is added on both sides, as BlockFor takes it off the width again.
    if (axis == 0) return BlockFor(Vec2{0}).size.x + (text.empty() ? 0 : 2 * outline * fontSize);
    return BlockFor({wrap ? GetRectTransform().PlacedRect().Size().x : 0, 0}).size.y * cache->scale;
}

Rect Text::TextRect() {
    Rect rect = GetRectTransform().PlacedRect();
    Vec2 size = BlockFor(rect.Size()).size;
    size *= cache->scale;
    const float rim = outline * fontSize * cache->scale;
    rect = Edges{rim, 0, rim, 0}.Inset(rect);
    // Spare room is shared out by the alignment: 100 units to spare put a centred text 50 in. A
    // text too large for its rectangle has negative spare room and overhangs.
    const Vec2 min = rect.min + (rect.Size() - size) * PointOf(align);
    return {min, min + size};
}

void Text::Paint(Painter& painter, Rect) {
    if (text.empty() || color.a <= 0) return;
    // This must come before the block and scale are read, as it brings the cache up to date for
    // the current rectangle.
    const Rect bounds = TextRect();
    const TextBlock& block = cache->block;
    const float scale = cache->scale;
    // Layer by layer, so that no letter's outline covers its neighbour.
    const auto paintLayer = [&](float grow, float drop, bool isFace) {
        for (const TextBlock::Line& line : block.lines) {
            const Vec2 origin{bounds.min.x + (bounds.Size().x - line.width * scale) * PointOf(align).x, bounds.max.y};
            for (size_t index = line.begin; index < line.end; ++index) {
                const Letter& letter = block.letters[index];
                const float size = letter.size * scale;
                // The label's colour goes in opaque because its alpha is multiplied in next, for
                // tagged letters and outlines alike.
                Color tint = isFace ? letter.color.value_or(color.WithAlpha(1)) : outlineColor;
                tint.a *= color.a;
                painter.Glyph({letter.character, letter.bold, size, grow * size}, origin + letter.pen * scale,
                              drop * size, tint);
            }
        }
    };
    if (shadow > 0) paintLayer(outline, shadow, false);
    if (outline > 0) paintLayer(outline, 0, false);
    paintLayer(0, 0, true);
}

}  // namespace Velmora
