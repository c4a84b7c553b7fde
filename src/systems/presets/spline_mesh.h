// Sweeps a cross-section along a chain of quadratic Bézier segments into a ribbon. The rails do not use it.
#pragma once

#include "base/curve.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Mesh;
class MeshRenderer;

struct SplineNode {
    Ref<Transform> nodeTransform;
    /// Of the segment that starts here, as is the length.
    Ref<Transform> controlPoint;
    float distanceToNextNode = 0;

    void Describe(Fields& fields);
};

struct NodePoint {
    Vec3 position;
    Quat rotation;
};

class SplineMeshComponent final : public Behaviour {
public:
    Ref<MeshRenderer> meshFilter;
    Ref<MeshRenderer> meshRenderer;
    std::vector<SplineNode> nodes;
    float splineWidth = 1;
    float splineHeight = 1;
    /// The distance between rings.
    float splineDensity = 0.2f;
    bool isLoop = false;
    float totalDistance = 0;
    /// Each key is a point of the cross-section: its time runs across and its value up.
    Curve shape = Curve::Linear(0, 0, 1, 0);
    float nodeSize = 0.5f;

    /// An open chain ends at its last node.
    NodePoint GetPoint(float distance, Vec3 offset) const;
    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

/// One ring of vertices.
struct SplineLoopSet {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
};

namespace SplineMeshGenerator {

Mesh& GenerateMeshData(const SplineMeshComponent& spline, Mesh& mesh);
SplineLoopSet CalculateLoopSet(const SplineMeshComponent& spline);
std::vector<SplineLoopSet> CalculateAllLoopSet(const SplineMeshComponent& spline, const SplineLoopSet& profile);
SplineLoopSet CalculateLoopSetPosition(const SplineLoopSet& profile, Vec3 offset, Quat rotation);
/// Without rings the mesh stays as it is. Its normals come from the triangles.
void ExportLoopsetsToMesh(const std::vector<SplineLoopSet>& rings, Mesh& mesh);

}  // namespace SplineMeshGenerator
}  // namespace Velmora
