/*
 * Builds the triangles of a frame from the shown widgets, in list order. PaintAll sets the atlas
 * and the canvas scale; then, for each widget, Begin sets its state and level of detail and
 * empties the cuts, and the widget's Paint calls back into the shape methods. Those ask the atlas
 * for texels and end in Quad, which cuts, maps and colours the corners. They read what was set for
 * the current widget, so they may be called only while it paints.
 */
#include "engine/widgets/painter.h"

namespace Velmora {
namespace {

/// Larger things are drawn magnified, to spare the atlas.
constexpr float largestPicture = 960;
constexpr float largestGlyph = 256;
constexpr float largestCorner = 256;
/// How far shadows and overflowing text may reach beyond a rectangle.
constexpr float overhang = 300;

/// The inside of a region, with its rows the way up that rectangles have them.
std::pair<Vec2, Vec2> Upright(Rect texels) { return {{texels.min.x, texels.max.y}, {texels.max.x, texels.min.y}}; }

}  // namespace

void Painter::PaintAll(const std::vector<ShownWidget>& widgets, Atlas& target) {
    atlas = &target;
    screenScale = Canvas::ScaleFactor();
    vertices.clear();
    indices.clear();
    batches.clear();
    // Nothing under a loading screen is seen, and painting it would rasterise every icon of the game at launch.
    auto cover = std::ranges::find_if(widgets.rbegin(), widgets.rend(),
                                      [](const ShownWidget& item) { return item.widget->HidesScreen(item.state); });
    // The search runs from the back, so it finds the last widget that hides the screen. base()
    // points one past it, hence the - 1 below: with the cover at index 6, base() is at 7 and
    // painting starts at 6.
    coversScreen = cover != widgets.rend();
    for (const ShownWidget& item :
         std::ranges::subrange(coversScreen ? cover.base() - 1 : widgets.begin(), widgets.end())) {
        if (!Begin(item.state)) continue;
        const size_t first = indices.size();
        item.widget->Paint(*this, item.state.rect);
        if (indices.size() == first) continue;
        const Rect clip = item.state.clip;
        if (batches.empty() || batches.back().clip.min != clip.min || batches.back().clip.max != clip.max)
            batches.push_back({clip, first, 0});
        batches.back().indexCount += indices.size() - first;
    }
}

bool Painter::Begin(const WidgetState& widgetState) {
    state = &widgetState;
    cuts.clear();
    isGrey = state->isGrey;
    const ScreenMapping& mapping = state->mapping;
    const Rect reach{state->rect.min - overhang, state->rect.max + overhang};
    if (IsEmpty(Intersection(mapping.Bounds(reach), state->clip))) return false;

    const Vec2 origin = mapping.ToScreen(Vec2{0});
    const Vec2 right = (mapping.ToScreen({16, 0}) - origin) / 16.0f;
    const Vec2 up = (mapping.ToScreen({0, 16}) - origin) / 16.0f;
    const float zoom = std::max(Length(right), Length(up)) / screenScale;
    // Written as a negation so that NaN is turned away too.
    if (!(zoom > 0.001f)) return false;
    // Detail goes by steps, or every frame of a pop would rasterise its panel anew. On the screen the steps are wide
    // and meet the resting size exactly; in the world, where any size may be the resting one, they are finer.
    const float octaves =
        state->isInWorld ? std::ceil(std::log2(zoom) * 2 - 0.2f) / 2 : std::ceil(std::log2(zoom) - 0.3f);
    // A zoom of 1.2 on the screen gives ceil(0.26 - 0.3) = 0 and keeps the canvas scale; 1.5 gives
    // ceil(0.58 - 0.3) = 1 and doubles it.
    detail = screenScale * std::exp2(Clamp(octaves, state->isInWorld ? -2.0f : -1.0f, 7.0f));
    isPixelTrue = !state->isInWorld && Distance(right, {detail, 0}) + Distance(up, {0, detail}) < 1e-3f;
    return true;
}

void Painter::Box(const BoxShape& box, Color bottom, Color top) {
    if (IsEmpty(box.rect)) return;
    const Vec2 half = box.rect.Size() / 2.0f;
    // The corner spans at least half the blur but may not pass the middle of the box: radius 10
    // with blur 30 on a 200 by 20 box gives 15, then 10.
    const float radius = std::min({std::max(box.radius, box.blur / 2), half.x, half.y});
    // Texels to a unit, lowered so that the largest measure fits in 256 texels; the 1 keeps a
    // plain box from dividing by zero.
    const float scale = std::min(detail, largestCorner / std::max({radius, box.blur, box.thickness, 1.0f}));
    const float radiusTexels = std::floor(radius * scale * 2) / 2;
    const float blurTexels = std::round(box.blur * scale);
    const float thicknessTexels = std::round(box.thickness * scale * 4) / 4;
    const Rect corner = atlas->Corner(radiusTexels, blurTexels, thicknessTexels).texels;
    if (IsEmpty(corner)) return;

    const float padding = Atlas::CornerPadding(blurTexels);
    const Vec2 reach = glm::min(half, Atlas::CornerReach(radiusTexels, blurTexels, thicknessTexels) / scale);
    const Vec2 inner = corner.min + padding + reach * scale;
    // One corner serves all four: the texels run from its outer edge inwards and back out, and the
    // strips between stretch the single line at `inner`. A rim has nothing in its middle, so that
    // is skipped.
    NinePatch(
        {box.rect.min - padding / scale, box.rect.min + reach, box.rect.max - reach, box.rect.max + padding / scale},
        {corner.min, inner, inner, corner.min}, bottom, top, box.isMiddleHidden || box.thickness > 0);
}

const Atlas::Region& Painter::PictureRegion(const Sprite& sprite, Vec2 shownSize) {
    const Vec2 stretch = shownSize / sprite.Size();
    const float pixels = std::max(sprite.Size().x, sprite.Size().y) * std::max(stretch.x, stretch.y) * detail;
    // Sizes round up by steps, so that a slowly growing picture asks for few of them: 100 pixels
    // become 104. The 0.01 keeps a rounding error from pushing an exact 128 to 136.
    const int step = pixels < 96 ? 2 : pixels < 256 ? 8 : 32;
    return atlas->Picture(sprite, CeilToInt(Clamp(pixels - 0.01f, 4.0f, largestPicture) / step) * step);
}

void Painter::Picture(const Sprite& sprite, Rect rect, Color color) {
    if (IsEmpty(rect)) return;
    const Rect texels = PictureRegion(sprite, rect.Size()).texels;
    const auto [from, to] = Upright(texels);
    if (!IsEmpty(texels)) Quad(rect, from, to, color, color);
}

void Painter::SlicedPicture(const Sprite& sprite, Rect rect, Edges slice, float sliceScale, Color color) {
    const Rect texels = PictureRegion(sprite, sprite.Size() * sliceScale).texels;
    if (IsEmpty(rect) || IsEmpty(texels)) return;
    const auto [from, to] = Upright(texels);
    const Vec2 low{slice.left, slice.bottom}, high{slice.right, slice.top};
    // Borders shrink when the rectangle cannot hold both: two of 20 at scale 1 in a width of 30
    // are scaled by 30 / 40, to 15 each.
    const Vec2 scale = glm::min(Vec2{sliceScale}, rect.Size() / glm::max(slice.Total(), 1e-3f));
    // Negative in y, as `from` is the picture's lower edge and has the larger texel row; the sums
    // below rely on that sign.
    const Vec2 texelsPerUnit = (to - from) / sprite.Size();
    NinePatch({rect.min, rect.min + low * scale, rect.max - high * scale, rect.max},
              {from, from + low * texelsPerUnit, to - high * texelsPerUnit, to}, color, color, false);
}

void Painter::Glyph(const GlyphShape& glyph, Vec2 pen, float drop, Color color) {
    if (!(glyph.size > 0)) return;
    const float scale = std::min(detail, largestGlyph / glyph.size);
    const Atlas::Region& region = atlas->Glyph(glyph.character, glyph.bold, glyph.size * scale, glyph.outline * scale);
    if (IsEmpty(region.texels)) return;
    if (isPixelTrue) {
        // A baseline between two rows of pixels would blur every horizontal stroke.
        const float row = state->mapping.ToScreen(pen).y;
        // Row 10.3 moves to 10 and row 10.6 to 11. Here a unit is `detail` pixels, so the division
        // turns the step back into units.
        pen.y += (std::floor(row + 0.51f) - row) / detail;
    }
    const Rect texels{region.texels.min - 0.5f, region.texels.max + 0.5f};
    const Vec2 min = pen - Vec2{0, drop} + (region.bearing + Vec2{-0.5f, 0.5f - texels.Size().y}) / scale;
    const auto [from, to] = Upright(texels);
    Quad({min, min + texels.Size() / scale}, from, to, color, color);
}

void Painter::NinePatch(const Grid& points, const Grid& texels, Color bottom, Color top, bool skipMiddle) {
    const auto colorAt = [&](int row) {
        return Lerp(bottom, top, InverseLerp(points[0].y, points[3].y, points[row].y));
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (skipMiddle && row == 1 && column == 1) continue;
            Quad({{points[column].x, points[row].y}, {points[column + 1].x, points[row + 1].y}},
                 {texels[column].x, texels[row].y}, {texels[column + 1].x, texels[row + 1].y}, colorAt(row),
                 colorAt(row + 1));
        }
    }
}

void Painter::Quad(Rect rect, Vec2 bottomLeftTexel, Vec2 topRightTexel, Color bottom, Color top) {
    if (IsEmpty(rect)) return;
    polygon = {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
    for (const Cut& cut : cuts) {
        cutPolygon.clear();
        for (size_t index = 0; index < polygon.size(); ++index) {
            const Vec2 from = polygon[index], to = polygon[(index + 1) % polygon.size()];
            const float fromSide = glm::dot(from - cut.point, cut.normal),
                        toSide = glm::dot(to - cut.point, cut.normal);
            if (fromSide >= 0) cutPolygon.push_back(from);
            // An edge that changes sides adds its crossing point: sides 3 and -1 cut it at 3 / 4.
            // The signs differ, so the divisor is not 0.
            if ((fromSide >= 0) != (toSide >= 0))
                cutPolygon.push_back(LerpUnclamped(from, to, fromSide / (fromSide - toSide)));
        }
        polygon.swap(cutPolygon);
    }

    const auto first = static_cast<uint32_t>(vertices.size());
    const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
    for (Vec2 point : polygon) {
        // Texel and colour follow from where the point lies in the uncut rectangle, so a cut trims
        // the picture and does not squeeze it.
        const Vec2 across = (point - rect.min) / rect.Size();
        const Color color = Lerp(bottom, top, across.y);
        const float alpha = Clamp01(color.a) * state->alpha;
        const Color lit = color * (alpha * state->brightness);
        vertices.push_back({state->mapping.Homogeneous(point),
                            bottomLeftTexel + (topRightTexel - bottomLeftTexel) * across,
                            {byte(lit.r), byte(lit.g), byte(lit.b), byte(alpha)},
                            isGrey ? 1.0f : 0.0f});
    }
    // A fan suits the polygon because straight cuts leave it convex. Five corners give three
    // triangles; fewer than three give none.
    for (uint32_t corner = 2; corner < polygon.size(); ++corner)
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
}

}  // namespace Velmora
