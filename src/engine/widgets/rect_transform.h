// The rectangle of an interface object, anchored in its parent's. Y is up, and the object's position is the pivot.
// The anchored position and the object's position are two views of one thing, so either may be set. On a screen canvas
// world positions are screen pixels. The getters bring pending layout up to date first.
#pragma once

#include <optional>

#include "engine/widgets/widget.h"

namespace Velmora {

/// Where a rectangle hangs in its parent, and its pivot unless one is given. The first nine are points. An edge
/// stretches along that side, `Row` and `Column` through the middle. `Auto` is `Center` with a size and `Fill` without.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    Row,
    BottomEdge,
    LeftEdge,
    Column,
    RightEdge,
    Fill,
    Auto,
};
constexpr const char* NamesOf(Anchor) {
    return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight "
           "TopEdge Row BottomEdge LeftEdge Column RightEdge Fill Auto";
}

class RectTransform final : public Widget {
public:
    /// Keeps the object out of its parent's layout.
    bool ignoreLayout = false;

    /// From the anchor point to the pivot. Below a layout the anchor point is the parent's top left corner.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors; with a point anchor, simply the size.
    Vec2 SizeDelta();
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Pivot() const;
    void SetPivot(Vec2 point);
    void SetAnchors(Vec2 min, Vec2 max);

    /// Around the pivot, in the object's own units.
    Rect LocalRect();
    Vec2 Size() { return LocalRect().Size(); }
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    /// The bounds in screen pixels, on either kind of canvas.
    Rect ScreenRect();
    /// Where a screen point meets the rectangle's plane; nothing when it is scaled away or seen edge on.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint);

    /// Whether a layout of the parent places it.
    bool IsArranged() const;
    /// Whether it is the parent's rectangle whatever the parent's size: stretched to every edge, with no margin.
    bool FillsParent() const;

    /// The rectangle as last laid out, for layouts and drawing.
    Rect PlacedRect() const {
        const Vec2 pivot = Pivot();
        return {-pivot * placedSize, (1.0f - pivot) * placedSize};
    }
    /// Has this rectangle, and all that depends on it, laid out before it is next read or drawn.
    void RequestLayout();

    void Describe(Fields& fields) override;
    void CheckForChanges() override;

private:
    friend class LayoutGroup;
    friend class WidgetModule;

    struct Shape {
        Anchor anchor = Anchor::Auto;
        Vec2 size{0};
        Edges margin;
        std::optional<Vec2> pivot, anchorMin, anchorMax;

        bool operator==(const Shape&) const = default;
    };

    void OnCreated() override { PlaceWithAncestors(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;

    Rect Anchors() const;
    RectTransform* ParentRect() const;
    Anchor ResolvedAnchor() const;
    void Refresh();
    void PlaceWithAncestors();
    void Place();
    void CoverScreen();
    void SyncPosition();
    void LayOut();
    static void LayOutTree(SceneObject& object, int axis);

    Shape shape;
    Vec2 pos{0};

    Shape placedShape;
    bool placedIgnoreLayout = false;
    Vec2 placedPos{0};
    Vec2 placedSize{0};
    Vec2 anchorPoint{0};
    /// The local position that `pos` last agreed with: a difference means that the object was moved directly.
    Vec2 placedAt{0};
    /// Sizes that a layout or the content imposes; negative where there is none.
    Vec2 drivenSize{-1};
    bool needsLayout = false;
};

}  // namespace Velmora
