/*
 * Draws a sprite or a rounded box built up in layers, cut to the part that is filled. Paint
 * settles the rectangle and the painter's cuts, then calls PaintSprite or PaintShape, twice for a
 * dial more than half full. PaintShape works from back to front, so the order of its steps decides
 * what covers what.
 */
#include "engine/widgets/image.h"

#include "engine/widgets/painter.h"

namespace Velmora {
namespace {

constexpr Color ink{0.17f, 0.13f, 0.25f, 1};

/// Darker and richer, where a plain multiple would look muddy.
Color Deepened(Color color, float richness, float brightness) {
    // A power above 1 lowers weak channels more than strong ones. With richness 1.5 and brightness
    // 0.8, a channel of 0.8 becomes 0.57 and one of 0.2 becomes 0.07.
    const auto channel = [=](float value) { return std::pow(Clamp01(value), richness) * brightness; };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

Rect Shrunk(Rect rect, float by) { return {rect.min + by, rect.max - by}; }

}  // namespace

void Image::Describe(Fields& fields) {
    fields("sprite", sprite)("color", color)("raycastTarget", raycastTarget)("grey", grey);
    fields("fillAmount", fillAmount)("fill", fill)("fillReversed", fillReversed);
    fields("spriteOnly", spriteOnly)("keepAspect", keepAspect)("slice", slice)("sliceScale", sliceScale);
    fields("radius", radius)("border", border)("borderColor", borderColor)("edge", edge)("edgeColor", edgeColor);
    fields("gradient", gradient)("gloss", gloss)("shadow", shadow)("shadowOffset", shadowOffset)("shadowColor",
                                                                                                 shadowColor);
}

void Image::Paint(Painter& painter, Rect rect) {
    // Written as a negation so that a fill that is not a number draws nothing either.
    if (!(fillAmount > 0) || (!sprite && spriteOnly)) return;
    painter.isGrey |= grey;
    // A sprite of 100 by 50 in a square of 200 is drawn 200 by 100 about the centre. A sliced one
    // is meant to stretch and keeps the full rectangle.
    if (sprite && keepAspect && slice == Edges{}) {
        const Vec2 ratio = rect.Size() / sprite->Size();
        const Vec2 half = sprite->Size() * std::min(ratio.x, ratio.y) / 2.0f;
        rect = {rect.Center() - half, rect.Center() + half};
    }
    const auto paint = [&] { sprite ? PaintSprite(painter, rect) : PaintShape(painter, rect); };
    if (fillAmount >= 1) return paint();

    if (fill == FillMethod::Radial) {
        // In halves, since each piece must be convex.
        const float turn = fillReversed ? -1 : 1;
        const auto onward = [turn](float part) {
            return Vec2{turn * std::cos(part * 2 * pi), -std::sin(part * 2 * pi)};
        };
        // Each piece lies between two cuts through the centre, whose normals point to the side
        // that is kept. At 0.75 the first pass keeps the right half; the second keeps what is both
        // left and below, the quarter from six to nine o'clock.
        for (float start = 0; start < fillAmount; start += 0.5f) {
            painter.cuts = {{rect.Center(), onward(start)},
                            {rect.Center(), -onward(std::min(fillAmount, start + 0.5f))}};
            paint();
        }
        return;
    }

    const int axis = fill == FillMethod::Horizontal ? 0 : 1;
    const Vec2 size = rect.Size();
    const float length = size[axis] * fillAmount;
    Painter::Cut cut{rect.min, Vec2{0}};
    cut.point[axis] = fillReversed ? rect.max[axis] - length : rect.min[axis] + length;
    cut.normal[axis] = fillReversed ? 1 : -1;
    // A bar keeps its round end as it grows; it is cut only while too short to have one.
    const float shortest = sprite ? size[axis] : std::min({2 * radius, size.x, size.y});
    // A bar of 200 by 20 with radius 10 has a shortest length of 20. Filled to 0.05 it is laid out
    // 20 long and cut at 10; filled to 0.5 it is simply 100 long. A sprite always keeps its full
    // length and is cut, so it is never squeezed.
    if (length < shortest) painter.cuts = {cut};
    if (fillReversed)
        rect.min[axis] = rect.max[axis] - std::max(length, shortest);
    else
        rect.max[axis] = rect.min[axis] + std::max(length, shortest);
    paint();
}

bool Image::HidesScreen(const WidgetState& state) const {
    // Only a plain face, which then reaches every edge of its rectangle at full strength.
    const bool isPlain = !sprite && !spriteOnly && fillAmount >= 1 && radius <= 0 && border <= 0 && edge <= 0;
    return isPlain && color.a * state.alpha >= 1 && state.FillsScreen();
}

void Image::PaintSprite(Painter& painter, Rect rect) const {
    if (color.a <= 0) return;
    if (slice == Edges{})
        painter.Picture(*sprite, rect, color);
    else
        painter.SlicedPicture(*sprite, rect, slice, sliceScale, color);
}

void Image::PaintShape(Painter& painter, Rect rect) const {
    const float outerRadius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    if (shadow > 0 && color.a > 0) {
        const Color shade = shadowColor.WithAlpha(shadowColor.a * color.a);
        // Needs an opaque face and an offset no longer than the corner radius; the default offset
        // of 8 units takes a radius of at least 8.
        const bool isHidden = color.a * painter.Opacity() >= 1 && Length(shadowOffset) <= outerRadius;
        painter.Box({{rect.min + shadowOffset, rect.max + shadowOffset}, outerRadius, shadow, 0, isHidden}, shade,
                    shade);
    }

    // The face reaches a little under the border, so that no seam shows between them.
    const float inset = std::max(border - 1.5f, border / 2);
    // Less by the same inset, so that both curves share a centre: a border of 6 and a radius of 20
    // give an inset of 4.5 and a face radius of 15.5.
    const float faceRadius = std::max(outerRadius - inset, 0.0f);
    Rect face = Shrunk(rect, inset);
    if (edge > 0) {
        const Color shade = edgeColor.value_or(Deepened(color, 1.5f, 0.8f));
        // Tall enough to fill in beneath the raised face's lower corners. With an edge of 10 and a
        // face radius of 15 the strip is 40 high, and its straight sides end at 25, just where the
        // face's corners do.
        const Rect strip{face.min, {face.max.x, std::min(face.max.y, face.min.y + edge + 2 * faceRadius)}};
        painter.Box({strip, faceRadius}, shade, shade);
        face.min.y += edge;
    }
    if (color.a > 0) {
        const Color top = Lerp(color, (gradient > 0 ? Color::White() : ink).WithAlpha(color.a), std::abs(gradient));
        painter.Box({face, faceRadius}, color, top);
    }
    if (gloss > 0) {
        const float gap = std::min(face.Size().y * 0.07f, 8.0f) + 1.5f;
        Rect shine = Shrunk(face, gap);
        shine.min.y = face.Center().y;
        // Once too low to share the face's corners, it must keep clear of them.
        const float clearance = std::max(faceRadius - gap - shine.Size().y / 2, 0.0f) * 0.7f;
        // A face 100 high with radius 50 has a gap of 8.5 and a shine 41.5 high. That can round by
        // only 20.75 of the 41.5 wanted, so seven tenths of the difference, about 14.5, come off
        // each end.
        shine = Edges{clearance, 0, clearance, 0}.Inset(shine);
        const Color light = Color::White().WithAlpha(gloss * color.a);
        painter.Box({shine, faceRadius - gap}, light.WithAlpha(light.a * 0.15f), light);
    }
    // Comes last and on the full rectangle, to cover the rim of the face and the edge.
    if (border > 0) {
        const Color line = borderColor.value_or(Lerp(Deepened(color, 1.8f, 0.5f), ink.WithAlpha(color.a), 0.45f));
        painter.Box({rect, outerRadius, 0, border}, line, line);
    }
}

}  // namespace Velmora
