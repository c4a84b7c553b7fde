// Turns boxes, sprites and letters into triangles over the atlas. Everything is a tinted texture, which keeps fragments
// cheap and lets a whole screen go in one draw call for each mask. It takes positions in the widget's own units.
#pragma once

#include <array>
#include <vector>

#include "engine/widgets/atlas.h"
#include "engine/widgets/widget_state.h"

namespace Velmora {

class Painter {
public:
    struct Vertex {
        /// Screen pixels before the division by z.
        Vec3 position;
        Vec2 texel;
        /// Premultiplied.
        std::array<uint8_t, 4> color;
        float greyness;
    };
    struct Batch {
        Rect clip;
        size_t firstIndex, indexCount;
    };
    struct BoxShape {
        Rect rect;
        float radius = 0;
        float blur = 0;
        /// Draws only a rim of this width.
        float thickness = 0;
        /// The middle may be left out, because something opaque will cover it.
        bool isMiddleHidden = false;
    };
    struct GlyphShape {
        char32_t character;
        bool bold;
        float size, outline;
    };
    /// Keeps the side of a line through `point` that `normal` points to.
    struct Cut {
        Vec2 point, normal;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    /// These last until the next widget.
    std::vector<Cut> cuts;
    bool isGrey = false;
    /// Whether one of the widgets painted hides the whole screen, and with it everything behind the canvases.
    bool coversScreen = false;

    /// Replaces the triangles with those of the widgets. Those under one that hides the whole screen are passed over.
    void PaintAll(const std::vector<ShownWidget>& widgets, Atlas& target);

    float Opacity() const { return state->alpha; }
    void Box(const BoxShape& box, Color bottom, Color top);
    void Picture(const Sprite& sprite, Rect rect, Color color);
    /// `slice` is in the sprite's units, each of which is drawn `sliceScale` large.
    void SlicedPicture(const Sprite& sprite, Rect rect, Edges slice, float sliceScale, Color color);
    void Glyph(const GlyphShape& glyph, Vec2 pen, float drop, Color color);

private:
    /// The lines of a three by three grid, from the bottom left.
    using Grid = std::array<Vec2, 4>;

    bool Begin(const WidgetState& widgetState);
    const Atlas::Region& PictureRegion(const Sprite& sprite, Vec2 shownSize);
    void NinePatch(const Grid& points, const Grid& texels, Color bottom, Color top, bool skipMiddle);
    void Quad(Rect rect, Vec2 bottomLeftTexel, Vec2 topRightTexel, Color bottom, Color top);

    Atlas* atlas = nullptr;
    const WidgetState* state = nullptr;
    float screenScale = 1;
    /// Texels to a unit of the widget.
    float detail = 1;
    /// Whether texels and screen pixels are the same size and upright.
    bool isPixelTrue = false;
    std::vector<Vec2> polygon, cutPolygon;
};

}  // namespace Velmora
