/*
 * Builds cells, either for an object still to be spawned or around one that exists, and copies
 * their places into a compact list.
 */
#include "model/grid/proxy_cell.h"

#include "engine/scene/scene_object.h"

namespace Velmora {

ProxyCell::ProxyCell(std::string id, Ref<SceneObject> objectTemplate, Vec2Int gridPos, Vec3 worldPos,
                     Ref<SceneObject> parent)
    : id(std::move(id)), objectTemplate(objectTemplate), gridPos(gridPos), worldPos(worldPos), parent(parent) {}

// `spawned` must not be null, as its position and parent become the cell's.
ProxyCell::ProxyCell(std::string id, Ref<SceneObject> objectTemplate, Vec2Int gridPos, Ref<SceneObject> spawned)
    : ProxyCell(std::move(id), objectTemplate, gridPos, spawned->Position(), spawned->Parent()) {
    spawnedObject = spawned;
    isSpawned = true;
}

// A copy of this moment: cells that change later are not followed.
ProxyCellPlaces::ProxyCellPlaces(const ProxyCells& grid) {
    xz.reserve(grid.size());
    for (const auto& cell : grid) xz.emplace_back(cell->worldPos.x, cell->worldPos.z);
}

}  // namespace Velmora
