#include "engine/render/sight_lines.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"

namespace Velmora {
namespace {

constexpr float missed = 2;

/// Where a segment enters a box, from 0 to 1, or `missed`.
float EntryInto(const Bounds& box, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; axis++) {
        if (std::abs(way[axis]) < 1e-9f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return missed;
            continue;
        }
        float near = (box.min[axis] - from[axis]) / way[axis], far = (box.max[axis] - from[axis]) / way[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return missed;
    }
    return enter;
}

/// Both faces count: what is seen from behind hides as well.
float TriangleCrossing(Vec3 a, Vec3 b, Vec3 c, Vec3 from, Vec3 way) {
    const Vec3 ab = b - a, ac = c - a, across = glm::cross(way, ac);
    const float determinant = glm::dot(ab, across);
    if (std::abs(determinant) < 1e-12f) return missed;
    const Vec3 start = from - a;
    const float u = glm::dot(start, across) / determinant;
    if (u < 0 || u > 1) return missed;
    const Vec3 up = glm::cross(start, ab);
    const float v = glm::dot(way, up) / determinant;
    if (v < 0 || u + v > 1) return missed;
    const float at = glm::dot(ac, up) / determinant;
    return at >= 0 && at <= 1 ? at : missed;
}

bool IsUnder(const MeshRenderer& renderer, const SceneObject* skip) {
    return skip && renderer.GetSceneObject()->IsChildOf(const_cast<SceneObject*>(skip));
}

}  // namespace

bool SightLines::IsSolid(const MeshRenderer& renderer, Fading fading) {
    const Material* material = renderer.material.Get();
    const BlendMode blend = renderer.blend != BlendMode::Opaque ? renderer.blend
                            : material                          ? material->blend
                                                                : BlendMode::Opaque;
    const float alpha =
        renderer.color.a * (material ? material->color.a : 1) * (fading == Fading::AsDrawn ? renderer.fade : 1);
    return renderer.mesh && blend == BlendMode::Opaque && !renderer.onTop && alpha >= 0.5f;
}

float SightLines::FirstCrossing(MeshRenderer& renderer, Vec3 from, Vec3 to) {
    const Mat4 matrix = renderer.Self().WorldMatrix();
    if (std::abs(glm::determinant(glm::mat3{matrix})) < 1e-12f) return missed;
    // In the mesh's own space the triangles need no moving, and the fraction along the way stays the same.
    const Mat4 inverse = glm::inverse(matrix);
    const Vec3 start = inverse * Vec4{from, 1}, end = inverse * Vec4{to, 1};
    if (EntryInto(renderer.mesh->LocalBounds(), start, end) > 1) return missed;
    const MeshGeometry& geometry = renderer.mesh->Geometry();
    float first = missed;
    for (size_t corner = 0; corner + 2 < geometry.indices.size(); corner += 3) {
        const auto at = [&](size_t offset) { return geometry.vertices[geometry.indices[corner + offset]].position; };
        first = std::min(first, TriangleCrossing(at(0), at(1), at(2), start, end - start));
    }
    return first;
}

std::vector<bool> SightLines::Hidden(Vec3 eye, std::span<const Vec3> points, const SceneObject* skip,
                                     std::vector<MeshRenderer*>* blockers, Fading fading) {
    std::vector<bool> hidden(points.size(), false);
    Bounds reach{eye, eye};
    for (Vec3 point : points) reach = {glm::min(reach.min, point), glm::max(reach.max, point)};
    for (Renderer* each : Engine::Get<RenderScene>().Renderers()) {
        auto* renderer = dynamic_cast<MeshRenderer*>(each);
        if (!renderer || !IsSolid(*renderer, fading) || IsUnder(*renderer, skip)) continue;
        const Bounds bounds = renderer->mesh->LocalBounds().Transformed(renderer->Self().WorldMatrix());
        if (glm::any(glm::lessThan(bounds.max, reach.min)) || glm::any(glm::greaterThan(bounds.min, reach.max)))
            continue;
        bool blocks = false;
        for (size_t index = 0; index < points.size(); index++) {
            if (EntryInto(bounds, points[index], eye) > 1) continue;
            if (FirstCrossing(*renderer, points[index], eye) > 1) continue;
            hidden[index] = blocks = true;
        }
        if (blocks && blockers) blockers->push_back(renderer);
    }
    return hidden;
}

}  // namespace Velmora
