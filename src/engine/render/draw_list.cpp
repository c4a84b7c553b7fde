/*
 * Splits what is submitted for one picture into solid, faded and see-through items, culled by
 * their bounds in the world. `Begin` comes first, as it sets the eye, the two frustums and the
 * fall of light that later tests and depths read. `AddMesh` and `AddQuad` then choose list, passes
 * and depth, and `Sort` orders the lists.
 */
#include "engine/render/draw_list.h"

#include "engine/render/camera.h"
#include "engine/render/shadow_map.h"

namespace Velmora {

// A point is inside where -w <= x <= w in clip space, and likewise for y and z, so row 3 plus or
// minus another row is a plane that faces inward. Only signs are tested, so the planes stay
// unnormalised.
Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; axis++) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

// Tests the corner farthest inward: for inward (1, 0, 0) and half (2, 1, 1) the reach is 2. A
// sweep counts only where it leads inward. A box near the frustum's edges may pass without
// touching it.
bool Frustum::Touches(const Bounds& bounds, Vec3 sweep) const {
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        const Vec3 inward = plane;
        const float reach = glm::dot(glm::abs(inward), half) + std::max(glm::dot(inward, sweep), 0.0f);
        return glm::dot(inward, center) + reach + plane.w >= 0;
    });
}

void DrawList::Begin(const Camera& camera, const Mat4& worldToShadow) {
    opaque.clear();
    blended.clear();
    faded.clear();
    eye = camera.Self().Position();
    eyeRotation = camera.Self().Rotation();
    view = Frustum{camera.ViewProjection()};
    shadow = Frustum{worldToShadow};
    const Mat4 shadowToWorld = glm::inverse(worldToShadow);
    // Scaled until y is -1: (1, -2, 0) becomes (0.5, -1, 0). Level light would divide by zero.
    lightFall = Vec3{shadowToWorld[2]} / -shadowToWorld[2].y;
    const Bounds ground = Bounds{{-1, -1, 0}, {1, 1, 0}}.Transformed(shadowToWorld);
    shadowedGround = {{ground.min.x, ground.min.z}, {ground.max.x, ground.max.z}};
}

bool DrawList::CanShadeWhatIsSeen(const Bounds& bounds) const {
    // The sweep follows the light from the box's top down to the lowest receiver, so a caster
    // outside the view stays if its shadow may fall into it.
    return shadow.Touches(bounds) && view.Touches(bounds, lightFall * (bounds.max.y - ShadowMap::lowestReceiver));
}

void DrawList::AddMesh(Mesh& mesh, const Mat4& matrix, const Look& look, bool standsStill) {
    const Bounds bounds = mesh.LocalBounds().Transformed(matrix);
    if (look.color.a <= 0 || bounds.min == bounds.max) return;
    const bool isSeen = view.Touches(bounds);
    const bool isSolid = look.blend == BlendMode::Opaque && look.color.a >= 1 && !look.onTop;
    const bool casts = isSolid && look.castShadows && CanShadeWhatIsSeen(bounds);
    // Going by the farthest corner puts a patch of ground behind all that stands on it.
    const float depth = DepthOf(bounds.Center()) + glm::dot(glm::abs(eyeRotation * Axis::forward), bounds.Size()) / 2;
    if (!isSolid || look.fade < 1) {
        if (look.fade <= 0 && !casts) return;
        if (isSeen && look.fade > 0) {
            Look seeThrough = look;
            seeThrough.color.a *= look.fade;
            (isSolid ? faded : blended)
                .push_back({&mesh, matrix, seeThrough, Passes::ColorOnly, DepthOf(bounds.Center())});
        }
        // The shadow is an item of its own with the unfaded look, kept even when `fade` is 0 or
        // the mesh itself is out of view.
        if (casts) {
            opaque.push_back({&mesh, matrix, look, Passes::ShadowOnly, depth});
            opaque.back().standsStill = standsStill;
        }
        return;
    }
    if (!casts && !isSeen) return;
    opaque.push_back({&mesh, matrix, look,
                      !casts   ? Passes::ColorOnly
                      : isSeen ? Passes::Both
                               : Passes::ShadowOnly,
                      depth});
    opaque.back().standsStill = standsStill;
}

void DrawList::AddQuad(Sprite* sprite, QuadShape shape, const Mat4& matrix, const Look& look) {
    const Bounds bounds = Bounds{{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}.Transformed(matrix);
    if (look.color.a <= 0 || !view.Touches(bounds)) return;
    // A marking on the ground lies under all that stands on it, so it counts as being as far away as its far edge.
    const bool isLevel = bounds.Size().y < 0.01f;
    // A level 2 by 2 quad at depth 10 counts as about 11.4.
    const float depth = DepthOf(bounds.Center()) + (isLevel ? Length(bounds.Size()) / 2 : 0);
    blended.push_back({nullptr, matrix, look, Passes::ColorOnly, depth, sprite, shape});
}

void DrawList::Sort() {
    // The sort is not stable, so the order of submission breaks ties and keeps equal depths from
    // flickering.
    for (size_t i = 0; i < opaque.size(); i++) opaque[i].order = i;
    std::ranges::sort(opaque, {}, [](const Item& item) { return std::pair{item.depth, item.order}; });
    for (size_t i = 0; i < faded.size(); i++) faded[i].order = i;
    std::ranges::sort(faded, {}, [](const Item& item) { return std::pair{item.depth, item.order}; });
    for (size_t i = 0; i < blended.size(); i++) blended[i].order = i;
    std::ranges::sort(blended, {},
                      [](const Item& item) { return std::tuple{item.look.onTop, -item.depth, item.order}; });
}

}  // namespace Velmora
