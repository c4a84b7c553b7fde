#include "engine/render/draw_list.h"

#include "engine/render/camera.h"

namespace Velmora {

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; axis++) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        return glm::dot(Vec3{plane}, center) + glm::dot(glm::abs(Vec3{plane}), half) + plane.w >= 0;
    });
}

void DrawList::Begin(const Camera& camera, const Mat4& worldToShadow) {
    opaque.clear();
    blended.clear();
    eye = camera.Self().Position();
    eyeRotation = camera.Self().Rotation();
    view = Frustum{camera.ViewProjection()};
    shadow = Frustum{worldToShadow};
    const Bounds ground = Bounds{{-1, -1, 0}, {1, 1, 0}}.Transformed(glm::inverse(worldToShadow));
    shadowedGround = {{ground.min.x, ground.min.z}, {ground.max.x, ground.max.z}};
}

void DrawList::AddMesh(Mesh& mesh, const Mat4& matrix, const Look& look) {
    const Bounds bounds = mesh.LocalBounds().Transformed(matrix);
    if (look.color.a <= 0 || bounds.min == bounds.max) return;
    const bool isSeen = view.Touches(bounds);
    if (look.blend != BlendMode::Opaque || look.color.a < 1 || look.onTop) {
        if (isSeen) blended.push_back({&mesh, matrix, look, Passes::ColorOnly, DepthOf(bounds.Center())});
    } else if (look.castShadows && shadow.Touches(bounds)) {
        opaque.push_back({&mesh, matrix, look, isSeen ? Passes::Both : Passes::ShadowOnly});
    } else if (isSeen) {
        opaque.push_back({&mesh, matrix, look, Passes::ColorOnly});
    }
}

void DrawList::AddQuad(Sprite* sprite, QuadShape shape, const Mat4& matrix, const Look& look) {
    const Bounds bounds = Bounds{{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}.Transformed(matrix);
    if (look.color.a <= 0 || !view.Touches(bounds)) return;
    // A marking on the ground lies under all that stands on it, so it counts as being as far away as its far edge.
    const bool isLevel = bounds.Size().y < 0.01f;
    const float depth = DepthOf(bounds.Center()) + (isLevel ? Length(bounds.Size()) / 2 : 0);
    blended.push_back({nullptr, matrix, look, Passes::ColorOnly, depth, sprite, shape});
}

void DrawList::SortBlended() {
    for (size_t i = 0; i < blended.size(); i++) blended[i].order = i;
    std::ranges::sort(blended, {},
                      [](const Item& item) { return std::tuple{item.look.onTop, -item.depth, item.order}; });
}

}  // namespace Velmora
