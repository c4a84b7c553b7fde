// Tells how far inside a region of the terrain a place lies, on one floor.
#pragma once

#include <vector>

#include "base/math.h"

namespace Velmora {

struct FloorGrid;
struct TerrainRegion;

class TerrainField {
public:
    /// `low` and `high` are the first and the last cell of the floor. The region must outlast the field.
    TerrainField(const TerrainRegion& region, const FloorGrid& grid, Vec2Int low, Vec2Int high, float cellSize);

    /// The distance from the outline to a world (x, z): positive inside, and true only within a few cells of it.
    float DepthAt(Vec2 place) const;

private:
    /// Beyond the floor, its outermost cells go on.
    int IndexOf(Vec2Int cell) const;

    const TerrainRegion* region;
    Vec2Int low, high;
    float cellSize;
    /// At the centre of each cell; empty for a region that is everywhere.
    std::vector<float> depths;
};

}  // namespace Velmora
