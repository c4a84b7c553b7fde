// Turns the start, rail and goal cells of a floor into routes: it chains the rails, turns each piece to follow the
// chain, makes the railway and its cart, and binds the two stations to that cart. The cells must be spawned already;
// the caller makes and announces the entities.
#pragma once

#include <vector>

#include "model/grid/floor_grid_settings.h"
#include "model/grid/proxy_cell.h"

namespace Velmora::FloorGridUtility {

struct MinecartRootCells {
    ProxyCells starts, rails, goals;
};

struct MinecartRootComponents {
    Ref<EntityComponent> minecart;
    Ref<EntityComponent> railway;
    /// Null for a station that carries no entity.
    Ref<EntityComponent> actionAreaStart;
    Ref<EntityComponent> actionAreaGoal;
    /// The start cell.
    Vec2Int id{0};
};

MinecartRootCells GetMinecartRootCells(const ProxyCells& proxyCells,
                                       const FloorGridSettings::MinecartRootSettings& settings);

/// One route for each start cell. A start without a rail or a goal is left out, with a warning.
std::vector<MinecartRootComponents> CreateMinecartRoots(const MinecartRootCells& cells,
                                                        const FloorGridSettings::MinecartRootSettings& settings);

/// For each cell of `a`, the first of `b` that lies in the same place.
ProxyCells GetProxyCellsWithSameGridPos(const ProxyCells& a, const ProxyCells& b);

}  // namespace Velmora::FloorGridUtility
