// The geometry of the floor grid. Rows grow toward -z, so "up" is the smaller row.
#pragma once

#include <vector>

#include "model/display/display_records.h"
#include "model/grid/floor_grid_settings.h"
#include "model/grid/proxy_cell.h"

namespace Velmora {

enum class Adjacent { None = -1, Up, Right, Down, Left };

namespace FloorGridUtility {

/// The centre of a cell, on the ground.
Vec3 CellToWorld(Vec2Int cell, Vec3 cellSize);
/// The centre of the cell that holds a world position.
Vec3 SnapToCellCenter(Vec3 position, Vec3 cellSize);

/// The direction from `a` to `b`; none unless they share a side.
Adjacent GetAdjacent(Vec2Int a, Vec2Int b);
bool IsAdjacent(Vec2Int a, Vec2Int b);
FaceMode ToActionAreaFaceMode(Adjacent adjacent);

ProxyCells GetBrokenBridges(const ProxyCells& cells, const FloorGridSettings::BrokenBridgesSettings& settings);

/// Null for a cell that has not been spawned.
std::vector<Ref<SceneObject>> ToSceneObjectList(const ProxyCells& cells);

}  // namespace FloorGridUtility

}  // namespace Velmora
