/*
 * Rebuilds one navigation tile from the ground grid. `BuildTile` drops the old tile and
 * `FillField` raises the free squares into a flat layer of Recast spans. Recast then makes
 * regions, outlines and polygons of them, and `AddPolygons` packs these for Detour and hands them
 * to the mesh. A tile without ground ends up absent from the mesh, which is not an error.
 */
#include "engine/navigation/tile_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <glm/gtc/type_ptr.hpp>

#include "base/log.h"

namespace Velmora {
namespace {

constexpr float squareSize = GroundGrid::squareSize;
/// Recast takes an edge for a way into the next tile when there is ground in the border beyond it. The border is
/// always ground here, and Detour joins those edges that do meet one; so a tile never depends on its neighbours.
constexpr int border = 1;
constexpr int side = GroundGrid::tileSquares + 2 * border;
/// In squares. Small enough to keep every corner.
constexpr float outlineError = 0.4f;

// Recast's objects go back through its own free functions, also on an early return.
template <class T>
using RecastOwned = std::unique_ptr<T, void (*)(T*)>;

/// False when the tile has no ground.
bool FillField(rcContext& context, const GroundGrid& grid, Vec2Int tile, rcHeightfield& field) {
    // Tile 0 starts at square -1, so x = 0 in the field is border and x = 1 is the grid's square
    // 0.
    const Vec2Int first = tile * GroundGrid::tileSquares - border;
    // The field starts one square below the ground, so that the top of a span from 0 to 1 lies at
    // the origin's height.
    const Vec3 low = grid.Origin() + Vec3(first.x, -1, first.y) * squareSize;
    const Vec3 high = low + Vec3(side, 4, side) * squareSize;
    if (!rcCreateHeightfield(&context, field, side, side, &low.x, &high.x, squareSize, squareSize)) return false;

    bool hasGround = false;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            const bool isBorder = std::min(x, z) < border || std::max(x, z) >= side - border;
            if (!isBorder && !grid.IsFree(first + Vec2Int{x, z})) continue;
            rcAddSpan(&context, field, x, z, 0, 1, RC_WALKABLE_AREA, 1);
            // Border squares do not count, or every tile would seem to have ground.
            hasGround = hasGround || !isBorder;
        }
    }
    return hasGround;
}

bool AddPolygons(rcPolyMesh& polygons, Vec2Int tile, dtNavMesh& mesh) {
    // Detour's default filter passes over polygons that have no flag set.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    // Without a detail mesh, Detour splits the polygons into triangles itself.
    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons.verts;
    parameters.vertCount = polygons.nverts;
    parameters.polys = polygons.polys;
    parameters.polyAreas = polygons.areas;
    parameters.polyFlags = polygons.flags;
    parameters.polyCount = polygons.npolys;
    parameters.nvp = polygons.nvp;
    parameters.tileX = tile.x;
    parameters.tileY = tile.y;
    rcVcopy(parameters.bmin, polygons.bmin);
    rcVcopy(parameters.bmax, polygons.bmax);
    parameters.walkableHeight = parameters.walkableClimb = 1;
    parameters.cs = parameters.ch = squareSize;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&parameters, &data, &size)) return false;
    // With this flag the mesh owns the data once the tile is added. After a failure it is still
    // ours to free.
    if (dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
    dtFree(data);
    return false;
}

}  // namespace

void BuildTile(const GroundGrid& grid, Vec2Int tile, dtNavMesh& mesh) {
    // Detour refuses a second tile at the same place. Removing it first also clears a tile that
    // has just lost its last ground.
    if (const dtTileRef former = mesh.getTileRefAt(tile.x, tile.y, 0)) mesh.removeTile(former, nullptr, nullptr);

    rcContext context(false);
    const RecastOwned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!FillField(context, grid, tile, *field)) return;

    const RecastOwned<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const RecastOwned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const RecastOwned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // The first step that fails ends the chain. Detour takes no tile without polygons, so that
    // case is left empty and counts as built.
    const bool isBuilt = rcBuildCompactHeightfield(&context, 2, 1, *field, *compact) &&
                         rcBuildRegionsMonotone(&context, *compact, border, 0, 0) &&
                         rcBuildContours(&context, *compact, outlineError, 0, *outlines) &&
                         rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
                         (polygons->npolys == 0 || AddPolygons(*polygons, tile, mesh));
    if (!isBuilt) Log::Error("The navigation tile {}, {} could not be built", tile.x, tile.y);
}

}  // namespace Velmora
