// The stand-in for a cell of the running floor, whose object is made only when the camera comes near.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "base/object.h"
#include "base/utility/value_types.h"
#include "engine/navigation/navigation.h"
#include "model/declarations.h"

namespace Velmora {

struct ProxyCell {
    std::string id;
    Ref<SceneObject> objectTemplate;
    Vec2Int gridPos;
    /// Applied as the local position below `parent`, which stands at the world origin.
    Vec3 worldPos;
    Ref<SceneObject> parent;
    Ref<SceneObject> spawnedObject;
    /// Stays set when the object is gone, so that a cell is never made twice.
    bool isSpawned = false;
    /// Keeps paths off the cell until its object exists.
    NavBlocker blocker = NavBlocker::None;

    ProxyCell(std::string id, Ref<SceneObject> objectTemplate, Vec2Int gridPos, Vec3 worldPos, Ref<SceneObject> parent);
    /// Adopts an object that exists already.
    ProxyCell(std::string id, Ref<SceneObject> objectTemplate, Vec2Int gridPos, Ref<SceneObject> spawned);
};

using ProxyCells = std::vector<std::shared_ptr<ProxyCell>>;

/// Where the cells of a grid stand on the ground, side by side in the grid's order. A pass for the cells within a range
/// reads these few kilobytes rather than every cell of the floor, which a large floor has thousands of, spread over
/// the memory.
struct ProxyCellPlaces {
    ProxyCellPlaces() = default;
    explicit ProxyCellPlaces(const ProxyCells& grid);

    /// Each cell's x and z.
    std::vector<Vec2> xz;
};

/// One pass of lazy spawning; the ranges are world bounds.
struct GetProxyCellsParameter {
    const ProxyCells& proxyGrid;
    MinMax generateRangeX;
    MinMax generateRangeZ;
    /// The places of the grid's cells, when known: the pass then reads only the cells inside the ranges.
    const ProxyCellPlaces* places = nullptr;
};

}  // namespace Velmora
