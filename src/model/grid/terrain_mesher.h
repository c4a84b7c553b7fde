// Makes the triangles of a floor's land. The ground is a lattice of uneven facets; each facet is cut along the outlines
// that cross it, so that no face lies over another, and cliffs hang from the cuts.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "model/grid/terrain_field.h"

namespace Velmora {

struct TerrainStyle;

class TerrainMesher {
public:
    /// The style must outlast the mesher.
    TerrainMesher(const TerrainStyle& style, const FloorGrid& grid, float cellSize);

    /// The land of a square of the lattice, whose points are a unit apart along world x and z. Squares that touch fit
    /// together.
    MeshGeometry Build(Vec2Int corner, int size) const;

private:
    const TerrainStyle* style;
    /// Those of the levels, and then those of each level's coats.
    std::vector<TerrainField> fields;
};

}  // namespace Velmora
