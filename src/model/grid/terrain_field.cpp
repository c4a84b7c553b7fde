/*
 * Measures on which side of a region's outline a place lies, and how far from it. The constructor
 * marks the cells of the region and stores a signed depth for the centre of each; DepthAt blends
 * the four depths around a place, then applies inset, wobble and blotches. A region without cell
 * lists stores no depths and starts out 2.5 cells deep everywhere.
 */
#include "model/grid/terrain_field.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

#include "model/grid/floor_grid.h"
#include "model/grid/terrain_style.h"

namespace Velmora {
namespace {

/// How many cells away an outline is still measured.
constexpr int reach = 2;

/// About -1 to 1.
float Noise(Vec2 place, float wavelength, int seed) {
    return glm::simplex(place / (wavelength * 2) + Vec2{17.3f, 5.9f} * static_cast<float>(seed + 1));
}

}  // namespace

TerrainField::TerrainField(const TerrainRegion& region, const FloorGrid& grid, Vec2Int low, Vec2Int high,
                           float cellSize)
    : region(&region), low(low), high(high), cellSize(cellSize) {
    if (region.over.empty() && region.except.empty()) return;
    // With only `except` given, all cells start inside. Exceptions are marked last, so they win
    // where a cell has ids from both lists.
    std::vector<char> isInside(IndexOf(high) + 1, region.over.empty());
    const auto mark = [&](const std::vector<std::string>& ids, bool value) {
        for (const auto* layer : {&grid.groundGrid, &grid.surfaceGrid, &grid.mainGrid})
            for (const FloorGrid::Cell& cell : *layer)
                if (std::ranges::find(ids, cell.id) != ids.end()) isInside[IndexOf(cell.pos)] = value;
    };
    mark(region.over, true);
    mark(region.except, false);

    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const char own = isInside[IndexOf({x, y})];
            // In cells, from the centre to the closest edge of an unlike cell: 0.5 for one beside
            // it, about 0.71 for a diagonal one, 2.5 when none is in reach. Unlike neighbours get
            // 0.5 and -0.5, so the blend crosses zero on their shared side.
            float nearest = reach + 0.5f;
            for (int down = -reach; down <= reach; ++down)
                for (int across = -reach; across <= reach; ++across)
                    if (isInside[IndexOf({x + across, y + down})] != own)
                        nearest = std::min(nearest, Length(glm::max(glm::abs(Vec2(across, down)) - 0.5f, 0.0f)));
            depths.push_back((own ? nearest : -nearest) * cellSize);
        }
    }
}

int TerrainField::IndexOf(Vec2Int cell) const {
    return (std::clamp(cell.y, low.y, high.y) - low.y) * (high.x - low.x + 1) + std::clamp(cell.x, low.x, high.x) -
           low.x;
}

float TerrainField::DepthAt(Vec2 place) const {
    float depth = (reach + 0.5f) * cellSize;
    if (!depths.empty()) {
        // Blending between the centres of the cells is what rounds the corners off.
        const Vec2 inCells{place.x / cellSize - 0.5f, 0.5f - place.y / cellSize};
        // Whole numbers in `inCells` are cell centres, and rows run against z: with cells of size
        // 2, (7, -1) is the centre of cell (3, 1).
        const Vec2Int cell = glm::floor(inCells);
        const Vec2 share = inCells - Vec2{cell};
        const auto along = [&](int row) {
            return Lerp(depths[IndexOf({cell.x, row})], depths[IndexOf({cell.x + 1, row})], share.x);
        };
        depth = Lerp(along(cell.y), along(cell.y + 1), share.y) - region->inset;
        if (region->wobble != 0) depth += region->wobble * Noise(place, region->wavelength, region->seed);
    }
    if (region->blotches <= 0) return depth;
    const float blotch = Noise(place, region->blotches, region->seed) - region->sparseness;
    // The smaller depth keeps only what lies inside both outlines. Noise of 0.5, sparseness 0.2
    // and blotches of 4 give 0.3 * 4 / 2 = 0.6.
    return std::min(depth, blotch * region->blotches / 2);
}

}  // namespace Velmora
