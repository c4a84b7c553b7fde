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

/// One pass of lazy spawning; the ranges are world bounds.
struct GetProxyCellsParameter {
    const ProxyCells& proxyGrid;
    MinMax generateRangeX;
    MinMax generateRangeZ;
};

}  // namespace Velmora
