/*
 * Turns a recipe of pieces into triangles when they are first asked for, and keeps their bounds in
 * step. Both ways to set geometry check the indices before they touch the mesh, so a throw leaves
 * the old geometry in place, and then pass through `Renew`. A revision of 0 therefore means that
 * nothing has been built or set yet.
 */
#include "engine/render/mesh.h"

#include "base/fields.h"
#include "engine/render/mesh_piece.h"

namespace Velmora {
namespace {

/// Finds the mistakes of a recipe without the cost of meshing it. An included mesh reports its own.
void CheckPieces(const std::vector<MeshPiece>& pieces, const std::string& place, std::vector<std::string>& problems) {
    for (size_t i = 0; i < pieces.size(); i++) {
        const std::string name = fmt::format("{}pieces[{}]", place, i);
        try {
            pieces[i].Check();
        } catch (const std::runtime_error& mistake) {
            // `Check` stops at the first broken rule, so a piece reports one problem at a time;
            // its nested pieces are still checked below, under names such as
            // "pieces[0].pieces[2]".
            problems.push_back(fmt::format("{} {}", name, mistake.what()));
        }
        CheckPieces(pieces[i].pieces, name + ".", problems);
    }
}

bool Includes(const std::vector<MeshPiece>& pieces, const Mesh* wanted, std::set<const Mesh*>& seen) {
    return std::ranges::any_of(pieces, [&](const MeshPiece& piece) {
        const Mesh* included = piece.mesh.Get();
        if (!included) return Includes(piece.pieces, wanted, seen);
        // A mesh already in `seen` is not entered again, which ends the walk even in a loop that
        // does not pass through `wanted`.
        return included == wanted || (seen.insert(included).second && Includes(included->pieces, wanted, seen));
    });
}

void CheckTriangles(const MeshGeometry& geometry) {
    const auto isMissing = [&](uint32_t index) { return index >= geometry.vertices.size(); };
    if (geometry.indices.size() % 3 != 0 || std::ranges::any_of(geometry.indices, isMissing))
        throw std::invalid_argument("A mesh's indices must make whole triangles of its vertices");
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4{Center(), 1};
    const Vec3 half = Size() * 0.5f;
    // The absolute columns add up how far each half side reaches along each axis. Half sides of
    // (2, 1, 1) turned by 90 degrees about z reach (1, 2, 1).
    const Vec3 reach =
        glm::abs(Vec3{matrix[0]}) * half.x + glm::abs(Vec3{matrix[1]}) * half.y + glm::abs(Vec3{matrix[2]}) * half.z;
    return {center - reach, center + reach};
}

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

const MeshGeometry& Mesh::Geometry() {
    if (revision == 0) SetGeometry(BuildRecipe(pieces));
    return geometry;
}

const Bounds& Mesh::LocalBounds() {
    // Called for its side effect: the bounds of a recipe are unknown until it is meshed.
    Geometry();
    return bounds;
}

void Mesh::SetGeometry(const MeshGeometry& replacement) {
    CheckTriangles(replacement);
    geometry = replacement;
    Renew();
}

void Mesh::SetGeometry(MeshGeometry&& replacement) {
    CheckTriangles(replacement);
    geometry = std::move(replacement);
    Renew();
}

void Mesh::Renew() {
    revision++;
    // Starting from a vertex rather than from 0 keeps the origin out of the box of a mesh that
    // lies away from it.
    const Vec3 first = geometry.vertices.empty() ? Vec3{0} : geometry.vertices.front().position;
    bounds = {first, first};
    for (const MeshVertex& vertex : geometry.vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
}

void Mesh::Describe(Fields& fields) { fields("pieces", pieces); }

void Mesh::Validate(std::vector<std::string>& problems) {
    CheckPieces(pieces, "", problems);
    std::set<const Mesh*> seen;
    if (Includes(pieces, this, seen)) problems.emplace_back("the mesh includes itself");
}

}  // namespace Velmora
