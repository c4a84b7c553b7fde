/*
 * Turns a chain of nodes into triangles in three stages: the shape curve becomes one flat profile,
 * copies of the profile are posed at steps along the chain, and neighbouring copies are stitched
 * together. GetPoint supplies the poses and relies on the conditions that Validate reports. The
 * stitching depends on the rings arriving in order of distance with equally many points.
 */
#include "systems/presets/spline_mesh.h"

#include "base/fields.h"
#include "engine/render/mesh.h"

namespace Velmora {

void SplineNode::Describe(Fields& fields) {
    fields("nodeTransform", nodeTransform)("controlPoint", controlPoint)("distanceToNextNode", distanceToNextNode);
}

void SplineMeshComponent::Describe(Fields& fields) {
    fields("meshFilter", meshFilter)("meshRenderer", meshRenderer)("nodes", nodes)("splineWidth", splineWidth);
    fields("splineHeight", splineHeight)("splineDensity", splineDensity)("isLoop", isLoop)("totalDistance",
                                                                                           totalDistance);
    fields("shape", shape)("nodeSize", nodeSize);
}

// Each of these would keep the walks along the chain from ending.
void SplineMeshComponent::Validate(std::vector<std::string>& problems) {
    if (nodes.empty() || splineDensity <= 0 || totalDistance <= 0)
        problems.push_back("a spline mesh needs a node, a density and a total distance");
    // The last node's length counts only in a loop, where its segment leads back to the first
    // node. An open chain may leave it at zero.
    for (size_t index = 0; index < nodes.size(); ++index)
        if (nodes[index].distanceToNextNode <= 0 && (isLoop || index + 1 < nodes.size()))
            problems.push_back("every segment needs a length");
}

NodePoint SplineMeshComponent::GetPoint(float distance, Vec3 offset) const {
    const size_t last = nodes.size() - 1;
    // A loop wraps the distance: 25 on a chain of 20 becomes 5.
    float along = isLoop ? std::fmod(distance, totalDistance) : distance;
    // An open chain asked for its full length or more goes straight to the last node, so rounding
    // in the segment lengths cannot leave the final ring short of it.
    size_t index = !isLoop && distance >= totalDistance ? last : 0;
    // With segments of 4 and 6, a distance of 7 leaves 3 in the second one, so t is 0.5. A
    // distance of exactly 4 stays on the first segment with t at 1.
    for (; (isLoop || index < last) && along > nodes.at(index).distanceToNextNode; index = (index + 1) % nodes.size())
        along -= nodes[index].distanceToNextNode;

    const SplineNode& node = nodes.at(index);
    const Transform& from = *node.nodeTransform;
    if (!isLoop && index == last) return {from.Position() + offset, from.Rotation()};

    const Transform& to = *nodes[(index + 1) % nodes.size()].nodeTransform;
    const float t = along / node.distanceToNextNode;
    const Vec3 control = node.controlPoint->Position();
    // Blending two blends gives the quadratic curve: at t = 0.5 it is a quarter of each end and
    // half of the control point.
    const Vec3 position =
        LerpUnclamped(LerpUnclamped(from.Position(), control, t), LerpUnclamped(control, to.Position(), t), t);
    // A quaternion and its negative are the same rotation. Flipping the sign when the dot product
    // is negative makes the blend take the shorter way round.
    const Quat nearerEnd = glm::dot(from.Rotation(), to.Rotation()) < 0 ? -to.Rotation() : to.Rotation();
    return {position + offset, glm::normalize(glm::lerp(from.Rotation(), nearerEnd, Clamp01(t)))};
}

namespace SplineMeshGenerator {

Mesh& GenerateMeshData(const SplineMeshComponent& spline, Mesh& mesh) {
    ExportLoopsetsToMesh(CalculateAllLoopSet(spline, CalculateLoopSet(spline)), mesh);
    return mesh;
}

SplineLoopSet CalculateLoopSet(const SplineMeshComponent& spline) {
    SplineLoopSet profile;
    for (const Curve::Key& key : spline.shape.keys) {
        // Centres the profile on the chain: with a width of 2, times 0 and 1 land at -1 and 1.
        profile.positions.emplace_back((key.time - 0.5f) * spline.splineWidth, key.value * spline.splineHeight, 0);
        profile.normals.push_back(Axis::up);
        profile.uvs.emplace_back(key.time - 0.5f, 0.5f);
    }
    return profile;
}

SplineLoopSet CalculateLoopSetPosition(const SplineLoopSet& profile, Vec3 offset, Quat rotation) {
    SplineLoopSet ring = profile;
    // Rotates about the chain's point first and moves afterwards; the other order would swing the
    // ring around the world origin.
    for (Vec3& position : ring.positions) position = offset + rotation * position;
    for (Vec3& normal : ring.normals) normal = rotation * Axis::up;
    return ring;
}

std::vector<SplineLoopSet> CalculateAllLoopSet(const SplineMeshComponent& spline, const SplineLoopSet& profile) {
    std::vector<SplineLoopSet> rings;
    const auto addRing = [&](float distance) {
        const NodePoint point = spline.GetPoint(distance, Vec3(0));
        rings.push_back(CalculateLoopSetPosition(profile, point.position, point.rotation));
    };
    for (float distance = 0; distance < spline.totalDistance; distance += spline.splineDensity) addRing(distance);
    // The end gets its own ring whatever the step: a total of 1 with steps of 0.4 gives rings at
    // 0, 0.4, 0.8 and 1. In a loop this one falls on the first ring's place with vertices of its
    // own.
    addRing(spline.totalDistance);
    return rings;
}

void ExportLoopsetsToMesh(const std::vector<SplineLoopSet>& rings, Mesh& mesh) {
    if (rings.empty()) return;
    MeshGeometry geometry;
    for (const SplineLoopSet& ring : rings)
        for (size_t index = 0; index < ring.positions.size(); ++index)
            geometry.vertices.push_back(
                {.position = ring.positions[index], .normal = Vec3(0), .uv = ring.uvs.at(index)});

    const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        const auto corner = [&](uint32_t index) { return geometry.vertices.at(index).position; };
        // The cross product is left unnormalised, so its length grows with the triangle's area and
        // larger triangles weigh more in the shared vertex normals.
        const Vec3 normal = glm::cross(corner(b) - corner(a), corner(c) - corner(a));
        for (const uint32_t index : {a, b, c}) {
            geometry.indices.push_back(index);
            geometry.vertices[index].normal += normal;
        }
    };
    const auto width = static_cast<uint32_t>(rings.front().positions.size());
    for (uint32_t ring = 1; ring < rings.size(); ++ring) {
        // Adding to the left side keeps the unsigned comparison right for a width of 0.
        for (uint32_t across = 0; across + 1 < width; ++across) {
            const uint32_t ahead = ring * width + across;
            const uint32_t behind = ahead - width;
            // With two points to a ring, the first quad joins 0, 1 and 2, 3 as triangles (0, 2, 1)
            // and (2, 3, 1), both wound the same way.
            addTriangle(behind, ahead, behind + 1);
            addTriangle(ahead, ahead + 1, behind + 1);
        }
    }
    for (MeshVertex& vertex : geometry.vertices) vertex.normal = Normalized(vertex.normal);
    mesh.SetGeometry(std::move(geometry));
}

}  // namespace SplineMeshGenerator
}  // namespace Velmora
