#include "engine/render/sight_lines.h"

#include <stdexcept>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"

namespace Velmora {
namespace {

constexpr float missed = 2;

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
    for (MeshRenderer* renderer : Engine::Get<RenderScene>().meshes.Along(points, eye)) {
        if (!IsSolid(*renderer, fading) || IsUnder(*renderer, skip)) continue;
        const InMeshSpace space(*renderer);
        uint64_t hidden = 0;
        for (size_t index = 0; index < points.size(); index++)
            if (space.Crosses(points[index], eye)) hidden |= uint64_t{1} << index;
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
