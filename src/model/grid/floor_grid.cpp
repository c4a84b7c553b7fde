/*
 * Describes a floor's fields and, once it is loaded, has its cell lists filled from a map if it
 * has one.
 */
#include "model/grid/floor_grid.h"

#include <stdexcept>

#include "base/fields.h"
#include "model/grid/character_map.h"
#include "model/grid/floor_layout.h"
#include "model/grid/map_legend.h"

namespace Velmora {

void FloorGrid::Cell::Describe(Fields& fields) {
    fields("id", id)("template", objectTemplate)("pos", pos)("blocks", blocks);
}

void FloorGrid::Describe(Fields& fields) {
    fields("settings", settings)("groundGrid", groundGrid)("surfaceGrid", surfaceGrid)("mainGrid", mainGrid);
    fields("walkableCells", walkableCells)("map", map)("legend", legend);
}

// Without a map the lists stay as they were read, and a legend alone changes nothing.
void FloorGrid::OnLoaded() {
    if (!map) return;
    if (!legend) throw std::runtime_error("a floor with a map needs a legend");
    LayOutFloor(*map, *legend, *this);
}

}  // namespace Velmora
