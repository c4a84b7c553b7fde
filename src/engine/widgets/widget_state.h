// Where and how an object of a canvas appears, after all that its ancestors do to it. Drawing and picking both work
// from one list of these, so they cannot disagree on what is in front.
#pragma once

#include <optional>

#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_kind.h"

namespace Velmora {

/// Takes the world to screen pixels through the main camera, before the division by z.
struct WorldToScreen {
    Mat4 matrix{1};
    float nearClip = 0;

    /// Nothing without a camera.
    static std::optional<WorldToScreen> OfMainCamera();
};

/// Takes an object's own plane to screen pixels, with perspective on a world canvas.
struct ScreenMapping {
    Mat4 matrix{1};

    /// For an object below a canvas. Nothing on a world canvas that no camera sees.
    static std::optional<ScreenMapping> Of(const SceneObject& object);
    /// The same for the object of a canvas, through the camera as worked out once for all the canvases of a frame.
    static std::optional<ScreenMapping> Of(const Canvas& canvas, const std::optional<WorldToScreen>& camera);

    /// Before the division by z.
    Vec3 Homogeneous(Vec2 local) const;
    Vec2 ToScreen(Vec2 local) const;
    Rect Bounds(Rect local) const;
    std::optional<Vec2> ToLocal(Vec2 screen) const;
};

/// Inline, as the interface's walk and its giving way cut hundreds of rectangles a frame.
inline Rect Intersection(Rect a, Rect b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
/// What enclosing starts from: less than nothing, so that the first rectangle it takes in is all it holds.
inline const Rect nothingEnclosed{Vec2{INFINITY}, Vec2{-INFINITY}};
/// The smallest rectangle around both.
inline Rect Enclosing(Rect box, Rect rect) { return {glm::min(box.min, rect.min), glm::max(box.max, rect.max)}; }
inline bool IsEmpty(Rect rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }

struct WidgetState {
    ScreenMapping mapping;
    Rect rect;
    /// In screen pixels: `clip` is cut to the screen and to masks, `masks` to masks alone.
    Rect clip;
    Rect masks{Vec2{-1e9f}, Vec2{1e9f}};
    const Canvas* canvas = nullptr;
    /// The outermost canvas around it, as `Canvas::Root` gives it, found once on the way down.
    const Canvas* root = nullptr;
    float alpha = 1;
    float brightness = 1;
    bool isGrey = false;
    bool blocksRaycasts = true;
    bool isInWorld = false;
    /// A button sinks only in the picture, or a finger at its rim would slip off.
    bool isForDrawing = false;

    bool Contains(Vec2 screenPoint) const;
    /// Whether the rectangle, upright on a screen canvas, reaches every edge of the screen.
    bool FillsScreen() const;
};

struct ShownWidget {
    Widget* widget;
    WidgetState state;
    /// Its place in the walk over the trees.
    size_t treeOrder;
    WidgetKind kind;
};

/// Where a shown widget draws on the screen, before any cut: the letters of a text, or else its rectangle. Worked out
/// once for all who ask, as the letters take a look-up and each corner a division.
class DrawnBounds {
public:
    explicit DrawnBounds(const ShownWidget& item) : item(item) {}
    Rect Get();

private:
    const ShownWidget& item;
    std::optional<Rect> bounds;
};

}  // namespace Velmora
