#include "engine/render/triangle_tree.h"

#include <algorithm>
#include <numeric>

namespace Velmora {
namespace {

constexpr float missed = 2;
/// Triangles in a leaf: fewer make a deeper tree, more make more tests.
constexpr uint32_t leafSize = 4;

Bounds Around(Vec3 a, Vec3 b, Vec3 c) { return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}; }
Bounds Joined(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// A segment, with what the box tests need worked out once.
struct Segment {
    Vec3 from, way, inverse;

    Segment(Vec3 start, Vec3 end) : from(start), way(end - start) {
        for (int axis = 0; axis < 3; axis++) inverse[axis] = std::abs(way[axis]) < 1e-9f ? 0 : 1 / way[axis];
    }

    /// Where it enters the box, from 0 to `limit`, or `missed`.
    float EntryInto(const Bounds& box, float limit) const {
        float enter = 0, leave = limit;
        for (int axis = 0; axis < 3; axis++) {
            if (inverse[axis] == 0) {
                if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return missed;
                continue;
            }
            float near = (box.min[axis] - from[axis]) * inverse[axis],
                  far = (box.max[axis] - from[axis]) * inverse[axis];
            if (near > far) std::swap(near, far);
            enter = std::max(enter, near);
            leave = std::min(leave, far);
            if (enter > leave) return missed;
        }
        return enter;
    }

    /// Both faces count: what is seen from behind hides as well.
    float Crossing(Vec3 a, Vec3 b, Vec3 c) const {
        const Vec3 ab = b - a, ac = c - a, across = glm::cross(way, ac);
        const float determinant = glm::dot(ab, across);
        if (std::abs(determinant) < 1e-12f) return missed;
        const Vec3 start = from - a;
        const float u = glm::dot(start, across) / determinant;
        if (u < 0 || u > 1) return missed;
        const Vec3 up = glm::cross(start, ab);
        const float v = glm::dot(way, up) / determinant;
        if (v < 0 || u + v > 1) return missed;
        const float at = glm::dot(ac, up) / determinant;
        return at >= 0 && at <= 1 ? at : missed;
    }
};

}  // namespace

TriangleTree::TriangleTree(const MeshGeometry& geometry) {
    const auto corner = [&](size_t index) { return geometry.vertices[geometry.indices[index]].position; };
    for (size_t index = 0; index + 2 < geometry.indices.size(); index += 3)
        triangles.push_back({corner(index), corner(index + 1), corner(index + 2)});
    if (triangles.empty()) return;
    std::vector<Vec3> centres;
    for (const Triangle& triangle : triangles) centres.push_back((triangle.a + triangle.b + triangle.c) / 3.0f);
    nodes.reserve(2 * triangles.size() / leafSize + 1);
    nodes.push_back({.first = 0, .count = static_cast<uint32_t>(triangles.size())});
    Split(0, centres);
}

void TriangleTree::Split(uint32_t node, std::vector<Vec3>& centres) {
    const uint32_t first = nodes[node].first, count = nodes[node].count;
    Bounds box = Around(triangles[first].a, triangles[first].b, triangles[first].c);
    Bounds middles{centres[first], centres[first]};
    for (uint32_t index = first; index < first + count; index++) {
        box = Joined(box, Around(triangles[index].a, triangles[index].b, triangles[index].c));
        middles = Joined(middles, {centres[index], centres[index]});
    }
    nodes[node].box = box;
    if (count <= leafSize) return;

    // Halves by count along the longest spread of the triangles' centres.
    const Vec3 spread = middles.Size();
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    std::vector<uint32_t> order(count);
    std::iota(order.begin(), order.end(), first);
    const auto half = order.begin() + count / 2;
    std::ranges::nth_element(order, half, {}, [&](uint32_t index) { return centres[index][axis]; });
    std::vector<Triangle> sortedTriangles;
    std::vector<Vec3> sortedCentres;
    for (uint32_t index : order) {
        sortedTriangles.push_back(triangles[index]);
        sortedCentres.push_back(centres[index]);
    }
    std::ranges::copy(sortedTriangles, triangles.begin() + first);
    std::ranges::copy(sortedCentres, centres.begin() + first);

    const auto children = static_cast<uint32_t>(nodes.size());
    nodes[node] = {box, children, 0};
    nodes.push_back({.first = first, .count = count / 2});
    nodes.push_back({.first = first + count / 2, .count = count - count / 2});
    Split(children, centres);
    Split(children + 1, centres);
}

float TriangleTree::FirstCrossing(Vec3 from, Vec3 to) const { return Walk(from, to, false); }

bool TriangleTree::Crosses(Vec3 from, Vec3 to) const { return Walk(from, to, true) <= 1; }

float TriangleTree::Walk(Vec3 from, Vec3 to, bool isAnyEnough) const {
    if (nodes.empty()) return missed;
    const Segment segment(from, to);
    float first = missed;
    // Deep enough for any tree that a median split makes of 2^32 triangles.
    uint32_t stack[64];
    int depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const Node& node = nodes[stack[--depth]];
        if (segment.EntryInto(node.box, std::min(first, 1.0f)) > 1) continue;
        if (node.count == 0) {
            stack[depth++] = node.first;
            stack[depth++] = node.first + 1;
            continue;
        }
        for (uint32_t index = node.first; index < node.first + node.count; index++) {
            const Triangle& triangle = triangles[index];
            first = std::min(first, segment.Crossing(triangle.a, triangle.b, triangle.c));
        }
        if (isAnyEnough && first <= 1) break;
    }
    return first;
}

}  // namespace Velmora
