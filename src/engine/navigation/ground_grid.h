// Where the middle of a walker may be, as a fine grid of squares. Each square counts what blocks it, so blockers can
// come and go in any order. The grid is divided into tiles, and remembers which of them changed.
#pragma once

#include <cstdint>
#include <vector>

#include "base/math.h"

namespace Velmora {

class GroundGrid {
public:
    static constexpr float squareSize = 0.25f;
    static constexpr int tileSquares = 32;

    GroundGrid() = default;
    GroundGrid(const std::vector<Vec3>& cellCenters, float cellSize);

    /// The corner with the least x and z. Its y is the height of the ground.
    Vec3 Origin() const { return origin; }
    Vec2Int TileCount() const { return size / tileSquares; }
    bool IsFree(Vec2Int square) const;

    /// Adds 1 or -1 to the squares in, or within the clearance of, an area of x and z.
    void Block(Rect area, int change);
    std::vector<Vec2Int> TakeChangedTiles();

private:
    void MarkChanged(Vec2Int square);

    Vec3 origin{0};
    Vec2Int size{0};
    std::vector<uint16_t> blockerCounts;
    std::vector<bool> isTileChanged;
    std::vector<Vec2Int> changedTiles;
};

}  // namespace Velmora
