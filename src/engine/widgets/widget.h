// The base of the interface's behaviours. Their public fields may be written at any time, by code or by a clip: the
// picture is made afresh from them, and whatever affects layout is checked for changes once a frame.
#pragma once

#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Painter;
class RectTransform;
struct WidgetState;

/// A distance for each side of a rectangle.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    Rect Inset(Rect rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Edges&) const = default;
    void Describe(Fields& fields) { fields("left", left)("top", top)("right", right)("bottom", bottom); }
};

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr const char* NamesOf(Alignment) {
    return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight";
}
/// The point of a rectangle that an alignment names, from (0, 0) at the bottom left to (1, 1).
inline Vec2 PointOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

/// The axes on which a rectangle takes the size of what it holds.
enum class Fit { None, Width, Height, Both };
constexpr const char* NamesOf(Fit) { return "None Width Height Both"; }

class Widget : public Behaviour {
public:
    /// The object's rectangle. An object that was authored without one is given one that fills its parent.
    RectTransform& GetRectTransform() const;

    /// Changes how this object and those below it are drawn and picked.
    virtual void Affect(WidgetState&) const {}
    /// Children are drawn over their parent, and later siblings over earlier ones.
    virtual void Paint(Painter&, Rect) {}
    /// Whether, shown so, it covers the whole screen without a gap or a see-through part.
    virtual bool HidesScreen(const WidgetState&) const { return false; }
    /// Whether a touch inside the rectangle stops here.
    virtual bool CatchesTouches() const { return false; }
    /// Asks for a new layout when a field that it depends on has changed. Called once a frame after `Watch`.
    virtual void CheckForChanges() {}

protected:
    void OnCreated() override;
    /// Starts the calls to `CheckForChanges`, until the widget is disabled.
    void Watch();

private:
    friend class WidgetModule;

    mutable Ref<RectTransform> rectTransform;
    bool isWatched = false;
};

/// A widget whose content has a size of its own: a text or a layout.
class SizedWidget : public Widget {
public:
    Fit fit = Fit::None;

    bool Fits(int axis) const { return (static_cast<int>(fit) >> axis & 1) != 0; }
    /// Axis 0 is the width. The height is asked for once the width is settled.
    virtual float ContentSize(int axis) = 0;
    /// Places the children along one axis.
    virtual void Arrange(int /*axis*/) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Velmora
