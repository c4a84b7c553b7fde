#include "engine/render/sight_lines.h"

#include <array>
#include <stdexcept>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"
#include "engine/render/segment.h"

namespace Velmora {
namespace {

constexpr float missed = Segment::missed;

bool IsUnder(const MeshRenderer& renderer, const SceneObject* skip) {
    return skip && renderer.Self().IsChildOf(const_cast<SceneObject*>(skip));
}

/// What the tests of one mesh against several segments share: the way into its own space, where the triangles need no
/// moving and the fraction along a segment stays the same.
struct InMeshSpace {
    explicit InMeshSpace(MeshRenderer& renderer) {
        const Mat4& matrix = renderer.Self().WorldMatrix();
        // Scaled to nothing on some axis, it covers nothing.
        if (std::abs(glm::determinant(glm::mat3{matrix})) < 1e-12f) return;
        inverse = glm::inverse(matrix);
        triangles = &Engine::Get<RenderScene>().meshes.TrianglesOf(*renderer.mesh);
    }

    float FirstCrossing(Vec3 from, Vec3 to) const {
        return triangles ? triangles->FirstCrossing(inverse * Vec4{from, 1}, inverse * Vec4{to, 1}) : missed;
    }
    bool Crosses(Vec3 from, Vec3 to) const {
        return triangles && triangles->Crosses(inverse * Vec4{from, 1}, inverse * Vec4{to, 1});
    }

    Mat4 inverse{1};
    const TriangleTree* triangles = nullptr;
};

/// Around what the mesh draws where it is now, with a hair to spare for rounding, so that a line that misses it meets
/// none of its triangles.
Bounds WorldBox(MeshRenderer& renderer) {
    constexpr float spare = 1e-3f;
    const Bounds box = renderer.mesh->LocalBounds().Transformed(renderer.Self().WorldMatrix());
    return {box.min - spare, box.max + spare};
}

/// A bit for each line that enters the box.
uint64_t LinesInto(const Bounds& box, std::span<const Segment> lines) {
    uint64_t entering = 0;
    for (size_t index = 0; index < lines.size(); index++)
        if (lines[index].EntryInto(box) <= 1) entering |= uint64_t{1} << index;
    return entering;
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
    return renderer.mesh ? InMeshSpace(renderer).FirstCrossing(from, to) : missed;
}

std::vector<SightLines::Blocker> SightLines::Blockers(Vec3 eye, std::span<const Vec3> points, const SceneObject* skip,
                                                      Fading fading) {
    if (points.size() > mostPoints) throw std::invalid_argument("Too many points for one look");
    std::vector<Blocker> blockers;
    // On the stack, as a look is made every frame.
    std::array<Segment, mostPoints> lines;
    for (size_t index = 0; index < points.size(); index++) lines[index] = {points[index], eye};
    for (MeshRenderer* renderer : Engine::Get<RenderScene>().meshes.Along(points, eye)) {
        if (!IsSolid(*renderer, fading) || IsUnder(*renderer, skip)) continue;
        // The tree's boxes leave room around each mesh and hold all the lines at once, so many of the lines that
        // reach here pass beside the mesh's own box, which is far cheaper to tell than a walk of its triangles.
        const uint64_t near = LinesInto(WorldBox(*renderer), std::span{lines}.first(points.size()));
        if (near == 0) continue;
        const InMeshSpace space(*renderer);
        uint64_t hidden = 0;
        for (size_t index = 0; index < points.size(); index++)
            if (((near >> index) & 1) && space.Crosses(points[index], eye)) hidden |= uint64_t{1} << index;
        if (hidden != 0) blockers.push_back({renderer, hidden});
    }
    return blockers;
}

std::vector<bool> SightLines::Hidden(Vec3 eye, std::span<const Vec3> points, const SceneObject* skip, Fading fading) {
    uint64_t hidden = 0;
    for (const Blocker& blocker : Blockers(eye, points, skip, fading)) hidden |= blocker.points;
    std::vector<bool> each(points.size());
    for (size_t index = 0; index < points.size(); index++) each[index] = (hidden >> index) & 1;
    return each;
}

}  // namespace Velmora
