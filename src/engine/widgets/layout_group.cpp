/*
 * Sizes and places the children of a layout, one axis at a time. ContentSize adds up what they
 * want and Arrange hands each a start and a length through Put; both go by Items, so they agree on
 * who takes part. Settings are compared with those last seen, and a difference requests a new
 * layout.
 */
#include "engine/widgets/layout_group.h"

#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

namespace Velmora {
namespace {

/// Narrows the texts that can shrink, so that a long number stays inside its button. Gives the width saved.
float SqueezeTexts(const std::vector<RectTransform*>& items, std::vector<float>& widths, float excess) {
    std::vector<float*> squeezable;
    float total = 0;
    for (size_t index = 0; index < items.size(); ++index) {
        const Ref<Text> text = items[index]->Self().Get<Text>();
        if (!text || !text->shrink || widths[index] <= 0) continue;
        squeezable.push_back(&widths[index]);
        total += widths[index];
    }
    // Texts give up at most half their width. Of 200 in total, an excess of 50 scales them by 0.75
    // and an excess of 150 by 0.5, which leaves 50 over. With no such text nothing is saved, and
    // the loop that divides by the total does not run.
    const float saved = std::min(excess, total / 2);
    for (float* width : squeezable) *width *= 1 - saved / total;
    return saved;
}

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding)("spacing", spacing)("align", align)("fit", fit);
}

void LayoutGroup::CheckForChanges() {
    if (padding == seenPadding && spacing == seenSpacing && align == seenAlign) return;
    std::tie(seenPadding, seenSpacing, seenAlign) = std::tie(padding, spacing, align);
    GetRectTransform().RequestLayout();
}

void LayoutGroup::OnChildrenChanged() { GetRectTransform().RequestLayout(); }

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (SceneObject* child : Self().Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const Ref<RectTransform> rect = child->Get<RectTransform>(); rect && !rect->ignoreLayout)
            items.push_back(rect.Get());
    }
    return items;
}

// Content that fits itself wins over a given size; content also steps in where no size is given
// and the item may not stretch. A result of -1 means no wish, and leaves the length to the caller.
float LayoutGroup::WantedSize(RectTransform& item, int axis, bool canStretch) {
    const float given = item.shape.size[axis];
    const Ref<SizedWidget> content = item.Self().Get<SizedWidget>();
    if (content && content->IsEnabled() && (content->Fits(axis) || (given <= 0 && !canStretch)))
        return content->ContentSize(axis);
    return given > 0 ? given : -1;
}

float LayoutGroup::Room(int axis) const { return GetRectTransform().PlacedRect().Size()[axis] - padding.Total()[axis]; }

// Counts from the left or from the top, hence the flipped y. In a room of 300, a centred length of
// 100 starts 100 past the padding. If the length exceeds the room the spare is negative, and
// centred content spills evenly over both ends.
float LayoutGroup::AlignedStart(int axis, float length) const {
    const float spare = Room(axis) - length;
    return axis == 0 ? padding.left + spare * PointOf(align).x : padding.top + spare * (1 - PointOf(align).y);
}

void LayoutGroup::Put(RectTransform& item, int axis, float start, float length) {
    item.drivenSize[axis] = std::max(length, 0.0f);
    item.placedAt = item.Self().LocalPosition();
    // Positions have y up while starts run downwards. With start 10, length 100 and a pivot in the
    // middle, x becomes 60 and y becomes -60.
    item.pos[axis] = axis == 0 ? start + length * item.Pivot().x : -start - length * (1 - item.Pivot().y);
}

float LineLayout::ContentSize(int axis) {
    const std::vector<RectTransform*> items = Items();
    float size = 0;
    for (RectTransform* item : items) {
        const float wanted = std::max(WantedSize(*item, axis, false), 0.0f);
        // Lengths add up along the line, with spacing before all but the first; across it the
        // largest counts. Three items of 50 with spacing 10 want 170.
        size = axis == lineAxis ? size + wanted + (item == items.front() ? 0 : spacing[axis]) : std::max(size, wanted);
    }
    return size + padding.Total()[axis];
}

void LineLayout::Arrange(int axis) {
    const std::vector<RectTransform*> items = Items();
    if (axis != lineAxis) {
        for (RectTransform* item : items) {
            const float wanted = WantedSize(*item, axis, true);
            // Across the line, an item without a wish fills the room.
            const float length = wanted < 0 ? Room(axis) : wanted;
            Put(*item, axis, AlignedStart(axis, length), length);
        }
        return;
    }

    std::vector<float> lengths;
    // Every item adds one spacing, so one is taken off beforehand.
    float total = -spacing[axis];
    int sharers = 0;
    for (RectTransform* item : items) {
        lengths.push_back(WantedSize(*item, axis, false));
        total += std::max(lengths.back(), 0.0f) + spacing[axis];
        sharers += lengths.back() < 0;
    }
    // Two items of 100 and two without a wish, 10 apart, total 230. In a room of 400 the latter
    // get 85 each.
    const float share = sharers ? std::max(Room(axis) - total, 0.0f) / sharers : 0;
    // Texts are squeezed only in width. The share is already 0 whenever this applies, so it needs
    // no second reckoning.
    if (axis == 0 && total > Room(axis)) total -= SqueezeTexts(items, lengths, total - Room(axis));

    float start = AlignedStart(axis, total + share * sharers);
    for (size_t index = 0; index < items.size(); ++index) {
        const float length = lengths[index] < 0 ? share : lengths[index];
        Put(*items[index], axis, start, length);
        start += length + spacing[axis];
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize)("columns", columns);
}

void GridLayout::CheckForChanges() {
    LayoutGroup::CheckForChanges();
    if (cellSize == seenCellSize && columns == seenColumns) return;
    std::tie(seenCellSize, seenColumns) = std::tie(cellSize, columns);
    GetRectTransform().RequestLayout();
}

// Unless `columns` is set, this depends on the placed width, so the width must be settled before a
// height is asked for. The last column needs no spacing after it, so one is added to the room: 320
// holds three cells of 100 spaced by 10. The 0.01 makes up for rounding.
int GridLayout::ColumnCount() const {
    return columns > 0 ? columns : std::max(1, FloorToInt((Room(0) + spacing.x + 0.01f) / (cellSize.x + spacing.x)));
}

float GridLayout::ContentSize(int axis) {
    const int count = static_cast<int>(Items().size());
    // The width counts all columns, even those left empty. Seven items in three columns make three
    // rows.
    const int cells = axis == 0 ? ColumnCount() : CeilToInt(static_cast<double>(count) / ColumnCount());
    return std::max(cells * (cellSize[axis] + spacing[axis]) - spacing[axis], 0.0f) + padding.Total()[axis];
}

void GridLayout::Arrange(int axis) {
    // The padding comes off because AlignedStart adds it again. The grid is aligned as a block, so
    // a short last row still begins at the first column.
    const float start = AlignedStart(axis, ContentSize(axis) - padding.Total()[axis]);
    const int perRow = ColumnCount();
    int index = 0;
    for (RectTransform* item : Items()) {
        // With three to a row, index 4 lands in column 1 and row 1, counted from 0.
        const int cell = axis == 0 ? index % perRow : index / perRow;
        Put(*item, axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    }
}

}  // namespace Velmora
