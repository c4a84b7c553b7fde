/*
 * Places cells in the world, where rows run toward -z, and holds small helpers for neighbouring
 * cells and lists of proxies.
 */
#include "model/grid/floor_grid_utility.h"

namespace Velmora::FloorGridUtility {

// With cells of 2, cell (1, 2) has its centre at x 3 and z -3.
Vec3 CellToWorld(Vec2Int cell, Vec3 cellSize) {
    return {cellSize.x * 0.5f + cellSize.x * cell.x, 0, cellSize.z * 0.5f - cellSize.z * cell.y};
}

Vec3 SnapToCellCenter(Vec3 position, Vec3 cellSize) {
    return {cellSize.x * (0.5f + FloorToInt(position.x / cellSize.x)), 0,
            cellSize.z * (0.5f + FloorToInt(position.z / cellSize.z))};
}

// Rows grow downward, so a step to a smaller y is Up. Equal, diagonal and distant cells give None.
Adjacent GetAdjacent(Vec2Int a, Vec2Int b) {
    const Vec2Int step = b - a;
    if (step == Vec2Int{0, -1}) return Adjacent::Up;
    if (step == Vec2Int{1, 0}) return Adjacent::Right;
    if (step == Vec2Int{0, 1}) return Adjacent::Down;
    if (step == Vec2Int{-1, 0}) return Adjacent::Left;
    return Adjacent::None;
}

bool IsAdjacent(Vec2Int a, Vec2Int b) { return GetAdjacent(a, b) != Adjacent::None; }

FaceMode ToActionAreaFaceMode(Adjacent adjacent) {
    switch (adjacent) {
        case Adjacent::Right: return FaceMode::Right;
        case Adjacent::Down: return FaceMode::Down;
        case Adjacent::Left: return FaceMode::Left;
        // None ends up here as well as Up.
        default: return FaceMode::Up;
    }
}

ProxyCells GetBrokenBridges(const ProxyCells& cells, const FloorGridSettings::BrokenBridgesSettings& settings) {
    ProxyCells bridges;
    for (const auto& cell : cells)
        if (settings.IsBridge(cell->id)) bridges.push_back(cell);
    return bridges;
}

std::vector<Ref<SceneObject>> ToSceneObjectList(const ProxyCells& cells) {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& cell : cells) objects.push_back(cell->spawnedObject);
    return objects;
}

}  // namespace Velmora::FloorGridUtility
