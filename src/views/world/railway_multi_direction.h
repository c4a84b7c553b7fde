// One piece of track, which can be turned to follow its route or swapped for a corner.
#pragma once

#include "engine/scene/behaviour.h"
#include "model/display/display_records.h"

namespace Velmora {

class Mesh;
class MeshRenderer;

class RailwayMultiDirection final : public Behaviour {
public:
    /// Named by the two sides of the cell that the corner joins; each is a quarter turn on from the one before.
    enum class CornerFaceMode { LeftToDown, LeftToUp, UpToRight, DownToRight };

    Ref<MeshRenderer> model;
    Ref<Mesh> cornerMesh;
    bool isCorner = false;

    void Face(FaceMode faceMode);
    void SetCornerModel(CornerFaceMode faceMode);
    void SetCornerModel();

    void Describe(Fields& fields) override;

private:
    void Turn(int quarterTurns);
};

}  // namespace Velmora
