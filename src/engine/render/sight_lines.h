// Tells what the picture shows in front of a point: the meshes drawn solid on the way from it to the eye. It goes by
// the triangles that are drawn, not by colliders, and needs no screen, so a game without a window can ask it too. Only
// the meshes whose boxes lie near the way are tested (see `MeshSpace`), and only their triangles near it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/math.h"

namespace Velmora {

class MeshRenderer;
class SceneObject;

namespace SightLines {

/// How a renderer's `fade` counts.
enum class Fading {
    /// As it is drawn: faded by half or more, it hides nothing.
    AsDrawn,
    /// Left out, to find what would stand in the way unfaded.
    Ignored,
};

/// A solid mesh on the way from some of the points to the eye.
struct Blocker {
    MeshRenderer* renderer;
    /// A bit for each point that it hides, the lowest for the first.
    uint64_t points;
};

constexpr size_t mostPoints = 64;

/// Whether a renderer is drawn solid enough to hide what is behind it: opaque and at least half opaque.
bool IsSolid(const MeshRenderer& renderer, Fading fading = Fading::AsDrawn);

/// Each solid mesh that crosses the way from any of the points to the eye, once, in a fixed order. Meshes under `skip`
/// do not count. Throws for more than `mostPoints` points.
std::vector<Blocker> Blockers(Vec3 eye, std::span<const Vec3> points, const SceneObject* skip,
                              Fading fading = Fading::AsDrawn);

/// For each point, whether a solid mesh crosses the way from it to the eye. Meshes under `skip` do not count.
std::vector<bool> Hidden(Vec3 eye, std::span<const Vec3> points, const SceneObject* skip,
                         Fading fading = Fading::AsDrawn);

/// Where the way from `from` to `to` first meets a triangle of the mesh, from 0 to 1; above 1 when it meets none.
float FirstCrossing(MeshRenderer& renderer, Vec3 from, Vec3 to);

}  // namespace SightLines

}  // namespace Velmora
