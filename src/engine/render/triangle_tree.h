// The triangles of a mesh in a tree of boxes, so that a segment is tested against the few triangles near it and not
// against all of them. It is made once for a geometry and does not change.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace Velmora {

class TriangleTree {
public:
    explicit TriangleTree(const MeshGeometry& geometry);

    /// Where the segment first meets a triangle, from 0 to 1 along it; above 1 when it meets none. Both faces count.
    float FirstCrossing(Vec3 from, Vec3 to) const;
    /// Whether it meets any, which takes less finding.
    bool Crosses(Vec3 from, Vec3 to) const;

private:
    /// A leaf holds `count` triangles from `first`; an inner node has `count` 0 and its children at `first` and
    /// `first + 1`.
    struct Node {
        Bounds box;
        uint32_t first = 0;
        uint32_t count = 0;
    };
    struct Triangle {
        Vec3 a, b, c;
    };

    void Split(uint32_t node, std::vector<Vec3>& centres);
    /// The first crossing, or any when that is enough.
    float Walk(Vec3 from, Vec3 to, bool isAnyEnough) const;

    std::vector<Node> nodes;
    std::vector<Triangle> triangles;
};

}  // namespace Velmora
