// The guide arrow's ribbon as triangles: a strip a few vertices across along the points of its trail, with soft edges.
// While the player walks, the end at his feet moves in every frame and the rest of the trail stays where it was, so
// only the stretch around the points that moved is meshed again.
#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace Velmora {

class RibbonMesher {
public:
    /// The ribbon along `points`, `width` across and `height` above them; nothing for fewer than two points.
    const MeshGeometry& Lay(const std::vector<Vec3>& points, float width, float height);

private:
    void MeshPoint(size_t index);
    void MeshSegment(size_t index);

    /// What the geometry was laid along.
    std::vector<Vec3> laid;
    float laidWidth = 0, laidHeight = 0;
    MeshGeometry geometry;
};

}  // namespace Velmora
