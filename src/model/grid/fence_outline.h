// The line between a floor's walkable cells and the rest, as the land draws it: along the cells' sides, with the
// corners cut where the drawn ledges round them off. A collider laid along it keeps a character where the ground looks
// walkable; whole cells as blocks would stop him short of a ledge that runs at a slant.
#pragma once

#include <vector>

#include "base/math.h"

namespace Velmora {

struct FenceSegment {
    /// In cells, with each cell's centre at its grid position (x across, y down the rows).
    Vec2 from, to;
    /// A unit step toward the walkable side.
    Vec2 open;
};

/// The outline of the walkable cells, with the straight pieces that follow one another joined into one. Two walkable
/// cells that touch only at a corner stay apart.
std::vector<FenceSegment> FenceOutline(const std::vector<Vec2Int>& walkableCells);

}  // namespace Velmora
