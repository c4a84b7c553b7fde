/*
 * Turns a list of walkable cells into counts of blockers on finer squares, and keeps track of
 * which tiles need rebuilding. The constructor starts from open ground and blocks everything that
 * is not a listed cell. Later blockers go through the same counting, and a tile is reported when
 * one of its squares turns free or blocked.
 */
#include "engine/navigation/ground_grid.h"

#include <utility>

#include "engine/navigation/navigation.h"

namespace Velmora {

GroundGrid::GroundGrid(const std::vector<Vec3>& cellCenters, float cellSize) {
    if (cellCenters.empty() || cellSize <= 0) return;
    Vec3 low = cellCenters.front();
    Vec3 high = low;
    for (Vec3 center : cellCenters) {
        low = glm::min(low, center);
        high = glm::max(high, center);
    }
    origin = low - Vec3{cellSize / 2, 0, cellSize / 2};
    const Vec2 extent = Vec2{high.x - low.x, high.z - low.z} + cellSize;
    // Rounded up to whole tiles of 8 units: ten cells of size 1 take two tiles, 64 squares.
    size = Vec2Int(glm::ceil(extent / (squareSize * tileSquares))) * tileSquares;
    blockerCounts.resize(static_cast<size_t>(size.x) * size.y);
    isTileChanged.resize(static_cast<size_t>(TileCount().x) * TileCount().y);
    // Block marks a tile only when a square flips, so open tiles would otherwise never be built.
    for (int z = 0; z < size.y; z += tileSquares)
        for (int x = 0; x < size.x; x += tileSquares) MarkChanged({x, z});

    // Each cell that is not walkable is a blocker, and so is a ring of cells around them all.
    const Vec2Int cells = Vec2Int(glm::ceil(Vec2(size) * squareSize / cellSize)) + 2;
    std::vector<bool> isWalkable(static_cast<size_t>(cells.x) * cells.y);
    for (Vec3 center : cellCenters) {
        // The ring takes index 0, so the lowest cell is at 1.
        const Vec3 cell = (center - low) / cellSize + 1.0f;
        isWalkable[RoundToInt(cell.z) * cells.x + RoundToInt(cell.x)] = true;
    }
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            const Vec2 corner = Vec2{origin.x, origin.z} + Vec2(x - 1, z - 1) * cellSize;
            if (!isWalkable[z * cells.x + x]) Block({corner, corner + cellSize}, 1);
        }
    }
}

bool GroundGrid::IsFree(Vec2Int square) const {
    return square.x >= 0 && square.y >= 0 && square.x < size.x && square.y < size.y &&
           blockerCounts[square.y * size.x + square.x] == 0;
}

// Removing needs the very area that was added, so that the rounding picks the same squares and the
// counts return to zero. With the origin at 0, an area from 1 to 2 covers squares 3 to 8.
void GroundGrid::Block(Rect area, int change) {
    const Vec2 from = (area.min - Navigation::clearance - Vec2{origin.x, origin.z}) / squareSize;
    const Vec2 to = (area.max + Navigation::clearance - Vec2{origin.x, origin.z}) / squareSize;
    const Vec2Int first = glm::max(Vec2Int{RoundToInt(from.x), RoundToInt(from.y)}, 0);
    const Vec2Int end = glm::min(Vec2Int{RoundToInt(to.x), RoundToInt(to.y)}, size);
    for (int z = first.y; z < end.y; ++z) {
        for (int x = first.x; x < end.x; ++x) {
            uint16_t& count = blockerCounts[z * size.x + x];
            const bool wasFree = count == 0;
            count += change;
            if (wasFree != (count == 0)) MarkChanged({x, z});
        }
    }
}

void GroundGrid::MarkChanged(Vec2Int square) {
    const Vec2Int tile = square / tileSquares;
    // This is a proxy into the vector of bits, so assigning to it sets the stored flag.
    auto isChanged = isTileChanged[tile.y * TileCount().x + tile.x];
    if (!isChanged) changedTiles.push_back(tile);
    isChanged = true;
}

std::vector<Vec2Int> GroundGrid::TakeChangedTiles() {
    // A flag left set would keep its tile from being listed again.
    for (Vec2Int tile : changedTiles) isTileChanged[tile.y * TileCount().x + tile.x] = false;
    return std::exchange(changedTiles, {});
}

}  // namespace Velmora
