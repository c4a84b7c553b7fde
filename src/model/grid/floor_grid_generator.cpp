/*
 * Turns a floor's cell lists into proxies first and into scene objects later, as they are asked
 * for. GenerateProxyGrids comes first, since the blockers and the spawning work on the proxies it
 * stores. GenerateWalkableArea then builds the navigation ground, blocks it where objects are
 * still to come, and puts up the fence. Spawning goes through one helper, whose isSpawned flag
 * keeps a cell from being made twice.
 */
#include "model/grid/floor_grid_generator.h"

#include "base/fields.h"
#include "base/log.h"
#include "engine/physics/collider.h"
#include "model/game_constants.h"
#include "model/grid/fence_outline.h"
#include "model/grid/floor_grid_settings.h"
#include "model/grid/floor_grid_utility.h"
#include "model/grid/terrain_renderer.h"
#include "model/utility/component_utility.h"

namespace Velmora {
namespace {

constexpr float fenceHeight = 4;

// Relies on DestroyImmediate taking the child away before it returns; with a delayed destroy the
// count would not fall and the loop would not end.
void EmptyAtOnce(Ref<Transform> parent) {
    while (parent->ChildCount() > 0) DestroyImmediate(parent->Child(parent->ChildCount() - 1));
}

// The flag is set before the template is looked at, so a cell without one logs its error once and
// is not tried again. It loses its blocker too, but the answer is false and callers leave it out
// of their results.
bool Spawn(ProxyCell& cell) {
    if (cell.isSpawned) return false;
    cell.isSpawned = true;
    if (cell.objectTemplate)
        cell.spawnedObject = Instantiate(cell.objectTemplate, cell.worldPos, noRotation, cell.parent);
    else
        Log::Error("The cell \"{}\" at ({}, {}) has no template.", cell.id, cell.gridPos.x, cell.gridPos.y);
    Navigation::RemoveBlocker(std::exchange(cell.blocker, NavBlocker::None));
    return static_cast<bool>(cell.spawnedObject);
}

// Pairs cells and proxies by index. That holds when the proxies were built from this very list, as
// GenerateProxyGrid adds one for each cell in order.
void BlockUntilSpawned(const std::vector<FloorGrid::Cell>& cells, const ProxyCells& proxies) {
    for (size_t index = 0; index < cells.size(); ++index)
        if (cells[index].blocks > 0)
            proxies[index]->blocker = Navigation::AddBlocker(proxies[index]->worldPos, Vec2{cells[index].blocks});
}

}  // namespace

void FloorGridGenerator::GenerateProxyGrids(const FloorGrid& floorGrid) {
    groundProxyGrid = GenerateProxyGrid(groundGridParent, floorGrid.groundGrid, cellSize);
    surfaceProxyGrid = GenerateProxyGrid(surfaceGridParent, floorGrid.surfaceGrid, cellSize);
    mainProxyGrid = GenerateProxyGrid(mainGridParent, floorGrid.mainGrid, cellSize);
    // The places must follow every rebuild: those of an older grid of the same size would pass the
    // size check when spawning and select the wrong cells.
    groundPlaces = ProxyCellPlaces(groundProxyGrid);
    surfacePlaces = ProxyCellPlaces(surfaceProxyGrid);
    mainPlaces = ProxyCellPlaces(mainProxyGrid);
}

void FloorGridGenerator::GenerateTerrain(Ref<FloorGrid> floorGrid) {
    if (terrain) terrain->Show(floorGrid, cellSize.x);
}

ProxyCells FloorGridGenerator::GenerateProxyGrid(Ref<Transform> parent, const std::vector<FloorGrid::Cell>& cells,
                                                 Vec3 cellSize) {
    EmptyAtOnce(parent);
    ProxyCells proxies;
    proxies.reserve(cells.size());
    for (const FloorGrid::Cell& cell : cells) {
        const Vec3 position = FloorGridUtility::CellToWorld(cell.pos, cellSize);
        proxies.push_back(std::make_shared<ProxyCell>(cell.id, cell.objectTemplate, cell.pos, position, parent));
    }
    return proxies;
}

// A cell spawned earlier would keep the blocker it gets here, because Spawn returns early for it.
// Ground cells get none.
void FloorGridGenerator::GenerateWalkableArea(const FloorGrid& floorGrid) {
    std::vector<Vec3> centers;
    for (Vec2Int cell : floorGrid.walkableCells) centers.push_back(FloorGridUtility::CellToWorld(cell, cellSize));
    Navigation::Build(centers, cellSize.x);
    BlockUntilSpawned(floorGrid.surfaceGrid, surfaceProxyGrid);
    BlockUntilSpawned(floorGrid.mainGrid, mainProxyGrid);
    GenerateFence(floorGrid.walkableCells);
}

void FloorGridGenerator::GenerateFence(const std::vector<Vec2Int>& walkableCells) {
    // Each piece of the outline is the face of a slab that reaches half a cell into what cannot be walked on.
    const float depth = cellSize.x / 2;
    // The same sum as CellToWorld, for places between centres. With cells of 2, an x of 1.5
    // becomes 4, midway between the centres of columns 1 and 2 at 3 and 5.
    const auto toWorld = [this](Vec2 inCells) {
        return Vec3{cellSize.x * (0.5f + inCells.x), 0, cellSize.z * (0.5f - inCells.y)};
    };
    EmptyAtOnce(fenceParent);
    for (const FenceSegment& piece : FenceOutline(walkableCells)) {
        const Vec3 from = toWorld(piece.from), to = toWorld(piece.to);
        const Vec3 open = Normalized(Vec3{piece.open.x * cellSize.x, 0, -piece.open.y * cellSize.z});
        const Ref<SceneObject> slab = SceneObject::Create("Fence", fenceParent);
        slab->tag = Tags::wall;
        // Both ends lie on the slab's open face, so its centre moves back by half the depth, which
        // is 0.5 for cells of 2.
        slab->SetPosition((from + to) / 2.0f - open * (depth / 2));
        slab->SetRotation(LookRotation(open));
        slab->Add<BoxCollider>()->SetSize({Distance(from, to), fenceHeight * 2, depth});
    }
}

ProxyCells FloorGridGenerator::GenerateUnspawnedProxyCells(const GetProxyCellsParameter& parameter) {
    ProxyCells spawned;
    const ProxyCells& grid = parameter.proxyGrid;
    const MinMax x = parameter.generateRangeX, z = parameter.generateRangeZ;
    if (const ProxyCellPlaces* places = parameter.places; places && places->xz.size() == grid.size()) {
        const Vec2* place = places->xz.data();
        // The range is tested before Spawn, which has a lasting effect; the other way round the
        // whole grid would be made.
        for (size_t index = 0, count = grid.size(); index < count; ++index)
            if (IsInsideRect(place[index], x, z) && Spawn(*grid[index])) spawned.push_back(grid[index]);
        return spawned;
    }
    for (const auto& cell : grid)
        if (IsInsideRect(cell->worldPos, x, z) && Spawn(*cell)) spawned.push_back(cell);
    return spawned;
}

ProxyCells FloorGridGenerator::GenerateUnspawnedProxyCells(const ProxyCells& proxyCells) {
    ProxyCells spawned;
    for (const auto& cell : proxyCells)
        if (Spawn(*cell)) spawned.push_back(cell);
    return spawned;
}

// Takes the first cell with the player's id. If that cell was spawned before, the answer is false
// and player is null.
bool FloorGridGenerator::TryGeneratePlayerInMainProxyGrid(const FloorGrid& floorGrid, Ref<SceneObject>& player) {
    const auto cell = std::ranges::find(mainProxyGrid, floorGrid.settings->playerID.id, &ProxyCell::id);
    player = cell != mainProxyGrid.end() && Spawn(**cell) ? (*cell)->spawnedObject : nullptr;
    return static_cast<bool>(player);
}

void FloorGridGenerator::GenerateAllGrids(const FloorGrid& floorGrid) {
    GenerateGrid(groundGridParent, floorGrid.groundGrid, cellSize);
    GenerateGrid(surfaceGridParent, floorGrid.surfaceGrid, cellSize);
    GenerateGrid(mainGridParent, floorGrid.mainGrid, cellSize);
}

// The proxies last only for this call, and the member grids stay as they were.
void FloorGridGenerator::GenerateGrid(Ref<Transform> parent, const std::vector<FloorGrid::Cell>& cells, Vec3 cellSize) {
    GenerateUnspawnedProxyCells(GenerateProxyGrid(parent, cells, cellSize));
}

// The stored proxies keep isSpawned, so their cells cannot be spawned again until
// GenerateProxyGrids has replaced them. The fence is left standing.
void FloorGridGenerator::DestroyAllGrids() {
    for (Ref<Transform> parent : {groundGridParent, surfaceGridParent, mainGridParent, minecartRootParent})
        ComponentUtility::DestroyChildren(parent);
}

bool FloorGridGenerator::IsInsideRect(Vec3 position, MinMax rangeX, MinMax rangeZ) {
    return IsInsideRect(Vec2{position.x, position.z}, rangeX, rangeZ);
}

bool FloorGridGenerator::IsInsideRect(Vec2 place, MinMax rangeX, MinMax rangeZ) {
    return rangeX.min < place.x && place.x < rangeX.max && rangeZ.min < place.y && place.y < rangeZ.max;
}

void FloorGridGenerator::Describe(Fields& fields) {
    fields("groundGridParent", groundGridParent)("surfaceGridParent", surfaceGridParent);
    fields("mainGridParent", mainGridParent)("minecartRootParent", minecartRootParent)("fenceParent", fenceParent);
    fields("terrain", terrain)("cellSize", cellSize);
}

}  // namespace Velmora
