#include "model/grid/floor_grid.h"

#include "base/fields.h"

namespace Velmora {

void FloorGrid::Cell::Describe(Fields& fields) { fields("id", id)("template", objectTemplate)("pos", pos); }

void FloorGrid::Describe(Fields& fields) {
    fields("settings", settings)("groundGrid", groundGrid)("surfaceGrid", surfaceGrid)("mainGrid", mainGrid);
}

}  // namespace Velmora
