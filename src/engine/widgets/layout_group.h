// Layouts place their active children in a row, a column or a grid. In a row or column a child keeps the size it was
// given. Where that is 0 it stretches across the line; along the line it takes the size of its text or layout, or else
// a share of the room left over.
#pragma once

#include <vector>

#include "engine/widgets/widget.h"

namespace Velmora {

class LayoutGroup : public SizedWidget {
public:
    Edges padding;
    /// Between columns and between rows.
    Vec2 spacing{0};
    Alignment align = Alignment::Center;

    void Describe(Fields& fields) override;
    void CheckForChanges() override;

protected:
    std::vector<RectTransform*> Items() const;
    /// What an item asks for; negative when it takes what it is given.
    static float WantedSize(RectTransform& item, int axis, bool canStretch);
    /// The room inside the padding.
    float Room(int axis) const;
    /// Where something of that length starts when aligned, from the left or the top.
    float AlignedStart(int axis, float length) const;
    static void Put(RectTransform& item, int axis, float start, float length);

private:
    void OnChildrenChanged() override;

    Edges seenPadding;
    Vec2 seenSpacing{0};
    Alignment seenAlign = Alignment::Center;
};

class LineLayout : public LayoutGroup {
public:
    float ContentSize(int axis) override;
    void Arrange(int axis) override;

protected:
    explicit LineLayout(int lineAxis) : lineAxis(lineAxis) {}

private:
    int lineAxis;
};

struct RowLayout final : LineLayout {
    RowLayout() : LineLayout(0) {}
};

struct ColumnLayout final : LineLayout {
    ColumnLayout() : LineLayout(1) { align = Alignment::Top; }
};

class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    /// 0 for as many as there is room for.
    int columns = 0;

    GridLayout() { align = Alignment::Top; }

    void Describe(Fields& fields) override;
    void CheckForChanges() override;
    float ContentSize(int axis) override;
    void Arrange(int axis) override;

private:
    int ColumnCount() const;

    Vec2 seenCellSize{0};
    int seenColumns = 0;
};

}  // namespace Velmora
