// Turns one tile of the ground grid into polygons.
#pragma once

#include "engine/navigation/ground_grid.h"

class dtNavMesh;

namespace Velmora {

/// Replaces whatever the mesh had for that tile.
void BuildTile(const GroundGrid& grid, Vec2Int tile, dtNavMesh& mesh);

}  // namespace Velmora
