// The running floor's cells. It keeps a proxy for each, and makes their objects when asked to. It also lays the ground
// that paths are found on, and the colliders that keep characters on it.
#pragma once

#include "engine/scene/behaviour.h"
#include "model/grid/floor_grid.h"
#include "model/grid/proxy_cell.h"

namespace Velmora {

class TerrainRenderer;

class FloorGridGenerator final : public Behaviour {
public:
    /// All stand at the world origin, without rotation or scale.
    Ref<Transform> groundGridParent, surfaceGridParent, mainGridParent, minecartRootParent, fenceParent;
    Ref<TerrainRenderer> terrain;
    Vec3 cellSize{2, 1, 2};

    // Run-time state.
    ProxyCells groundProxyGrid, surfaceProxyGrid, mainProxyGrid;
    /// Where the cells of each stand, for the passes that spawn those near the camera.
    ProxyCellPlaces groundPlaces, surfacePlaces, mainPlaces;

    /// Empties the layers' parents and builds the proxies. Nothing is spawned.
    void GenerateProxyGrids(const FloorGrid& floorGrid);
    static ProxyCells GenerateProxyGrid(Ref<Transform> parent, const std::vector<FloorGrid::Cell>& cells,
                                        Vec3 cellSize);
    void GenerateTerrain(Ref<FloorGrid> floorGrid);
    /// Builds the navigation mesh and the fence. Follows `GenerateProxyGrids`, before any cell is spawned.
    void GenerateWalkableArea(const FloorGrid& floorGrid);

    /// Both answer with the cells that this call spawned. The first takes only those strictly inside the ranges.
    static ProxyCells GenerateUnspawnedProxyCells(const GetProxyCellsParameter& parameter);
    static ProxyCells GenerateUnspawnedProxyCells(const ProxyCells& proxyCells);
    bool TryGeneratePlayerInMainProxyGrid(const FloorGrid& floorGrid, Ref<SceneObject>& player);

    /// For looking at a whole floor at once, without proxies.
    void GenerateAllGrids(const FloorGrid& floorGrid);
    static void GenerateGrid(Ref<Transform> parent, const std::vector<FloorGrid::Cell>& cells, Vec3 cellSize);
    void DestroyAllGrids();

    static bool IsInsideRect(Vec3 position, MinMax rangeX, MinMax rangeZ);
    /// The same for a place given by its x and z.
    static bool IsInsideRect(Vec2 place, MinMax rangeX, MinMax rangeZ);
    void Describe(Fields& fields) override;

private:
    void GenerateFence(const std::vector<Vec2Int>& walkableCells);
};

}  // namespace Velmora
