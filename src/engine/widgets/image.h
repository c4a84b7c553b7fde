// Draws a sprite or, without one, a rounded rectangle with an optional border, shading, lower edge and shadow.
#pragma once

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/widgets/widget.h"

namespace Velmora {

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
constexpr const char* NamesOf(FillMethod) { return "Horizontal Vertical Radial"; }

class Image final : public Widget {
public:
    Ref<Sprite> sprite;
    /// Tints a sprite. Its alpha fades the whole image, but for a border or edge with a colour of its own.
    Color color;
    /// Stops touches. A button or other pointer handler does so without this.
    bool raycastTarget = false;
    bool grey = false;

    float fillAmount = 1;
    FillMethod fill = FillMethod::Horizontal;
    bool fillReversed = false;

    // With a sprite.
    /// Draws nothing while there is no sprite, as an icon that code fills in should.
    bool spriteOnly = false;
    bool keepAspect = true;
    /// The margins, in the sprite's units, that keep their size when it is stretched.
    Edges slice;
    float sliceScale = 1;

    // Without one.
    /// Limited to half the shorter side, so a large radius gives a pill or a disc.
    float radius = 0;
    float border = 0;
    /// By default a deep shade of `color`, as the edge is a lighter one.
    std::optional<Color> borderColor;
    /// The height of the darker lower edge.
    float edge = 0;
    std::optional<Color> edgeColor;
    /// How much lighter the top is than `color`; negative for darker.
    float gradient = 0;
    /// The strength of a highlight across the upper half.
    float gloss = 0;
    /// The width of the shadow's blur.
    float shadow = 0;
    Vec2 shadowOffset{0, -8};
    Color shadowColor{0.1f, 0.06f, 0.2f, 0.4f};

    void SetAlpha(float alpha) { color.a = alpha; }

    void Describe(Fields& fields) override;
    void Paint(Painter& painter, Rect rect) override;
    bool HidesScreen(const WidgetState& state) const override;
    bool CatchesTouches() const override { return raycastTarget; }

private:
    void PaintSprite(Painter& painter, Rect rect) const;
    void PaintShape(Painter& painter, Rect rect) const;
};

}  // namespace Velmora
