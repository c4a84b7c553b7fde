/*
 * Keeps a world-space sign out of the screen's top band and side columns by sliding it over the
 * ground. Each late update starts from the authored place, asks Needed for the world offset that
 * would clear the interface, and eases the kept shift towards it. When the offset is longer than
 * `most`, the sign eases home and fades out instead.
 */
#include "views/world/hud_clearance.h"

#include <algorithm>

#include "base/fields.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"

namespace Velmora {

void HudClearance::Describe(Fields& fields) {
    fields("top", top)("sides", sides)("columnsEnd", columnsEnd)("most", most);
}

// Read once, because LateUpdate overwrites the local position and a later reading would include
// the shift.
void HudClearance::OnCreated() { home = Self().LocalPosition(); }

void HudClearance::LateUpdate() {
    const Ref<SceneObject> parent = Self().Parent();
    if (!parent) return;
    const Vec3 authored = parent->TransformPoint(home);
    const Vec3 needed = Needed(authored);
    const bool canClear = Length(needed) <= most;
    constexpr float briskness = 10;
    // Capped at 1 so that a long frame lands on the target and not beyond it; a frame of 0.02 s
    // covers 0.2 of what is left.
    const float step = std::min(1.0f, briskness * Time::DeltaTime());
    shift = Lerp(shift, canClear ? needed : Vec3{0}, step);
    if (const Ref<CanvasGroup> group = Self().Get<CanvasGroup>())
        group->alpha = Lerp(group->alpha, canClear ? 1.0f : 0.0f, step);
    // A parent that is scaled to nothing, as it springs up, has no room to move in.
    const Vec3 scale = glm::abs(parent->WorldScale());
    Self().SetLocalPosition(
        std::min({scale.x, scale.y, scale.z}) < 1e-3f ? home : parent->InverseTransformPoint(authored + shift));
}

Vec3 HudClearance::Needed(Vec3 authored) const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<RectTransform> rect = Self().Get<RectTransform>();
    if (!camera || !rect) return Vec3{0};
    const Vec2 screen{Screen::Size()};
    // Screen points count from the bottom, the canvas's units from the top.
    const auto place = [&](Vec3 world) {
        const Vec3 point = camera->WorldToScreenPoint(world);
        return Vec3{point.x, screen.y - point.y, point.z};
    };
    const Vec3 centre = place(authored);
    if (centre.z <= 0) return Vec3{0};

    const Vec2 halfSize = rect->Size() * 0.5f * Vec2{Self().WorldScale()};
    const Quat turn = camera->Self().Rotation();
    // Offsets along the camera's own right and up axes give the half extents in pixels at the
    // sign's distance.
    const Vec2 half{std::abs(place(authored + turn * Vec3{halfSize.x, 0, 0}).x - centre.x),
                    std::abs(place(authored + turn * Vec3{0, halfSize.y, 0}).y - centre.y)};
    if (centre.x + half.x < 0 || centre.x - half.x > screen.x || centre.y + half.y < 0 || centre.y - half.y > screen.y)
        return Vec3{0};

    const float unit = Canvas::ScaleFactor();
    // With a top band of 200 pixels and the sign's upper edge at 150, it must go down by 50.
    const float down = std::max(0.0f, top * unit - (centre.y - half.y));
    const float y = centre.y + down;
    float across = 0;
    // Tested at the height after the downward move, as that move can bring the sign beside the
    // columns or past their end.
    if (y + half.y > top * unit && y - half.y < columnsEnd * unit) {
        const float inset = sides * unit;
        if (centre.x - half.x < inset)
            across = inset - (centre.x - half.x);
        else if (centre.x + half.x > screen.x - inset)
            across = screen.x - inset - (centre.x + half.x);
    }

    // How far the sign moves on the screen for a step east and a step south in the world.
    const float east = place(authored + Vec3{1, 0, 0}).x - centre.x;
    // A step south is towards negative z, and `place` counts y downwards, so this is positive when
    // south is lower on the screen.
    const float south = place(authored - Vec3{0, 0, 1}).y - centre.y;
    if (east <= 0 || south <= 0) return Vec3{0};
    // Pixels divided by pixels per unit give world units: 50 down at 25 a unit is 2 units south,
    // so z is -2.
    return {across / east, 0, -down / south};
}

}  // namespace Velmora
