/*
 * Swaps a track piece's mesh for a corner and turns it about the vertical axis, with both kinds of
 * facing going through `Turn`.
 */
#include "views/world/railway_multi_direction.h"

#include "base/fields.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Velmora {

void RailwayMultiDirection::Describe(Fields& fields) { fields("model", model)("cornerMesh", cornerMesh); }

void RailwayMultiDirection::Face(FaceMode faceMode) { Turn(static_cast<int>(faceMode)); }

void RailwayMultiDirection::SetCornerModel(CornerFaceMode faceMode) {
    SetCornerModel();
    Turn(static_cast<int>(faceMode));
}

void RailwayMultiDirection::SetCornerModel() {
    model->mesh = cornerMesh;
    isCorner = true;
}

// The angle is absolute, so repeated calls do not add up: 2 is 180 degrees. A number outside 0 to
// 3 leaves the piece as it stood.
void RailwayMultiDirection::Turn(int quarterTurns) {
    if (quarterTurns >= 0 && quarterTurns < 4) Self().SetLocalEulerAngles({0, 90 * quarterTurns, 0});
}

}  // namespace Velmora
