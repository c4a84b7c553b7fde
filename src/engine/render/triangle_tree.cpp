/*
 * Sorts a mesh's triangles into a binary tree of boxes, so that a segment is tested only against
 * triangles in boxes that it enters. The constructor copies the triangles and Split reorders them
 * in place, until each leaf owns a run of neighbours in `triangles`. Both queries go through Walk,
 * which changes nothing in the tree.
 */
#include "engine/render/triangle_tree.h"

#include <algorithm>
#include <numeric>

#include "engine/render/segment.h"

namespace Velmora {
namespace {

constexpr float missed = Segment::missed;
/// Triangles in a leaf: fewer make a deeper tree, more make more tests.
constexpr uint32_t leafSize = 4;

Bounds Around(Vec3 a, Vec3 b, Vec3 c) { return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}; }
Bounds Joined(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

}  // namespace

TriangleTree::TriangleTree(const MeshGeometry& geometry) {
    const auto corner = [&](size_t index) { return geometry.vertices[geometry.indices[index]].position; };
    for (size_t index = 0; index + 2 < geometry.indices.size(); index += 3)
        triangles.push_back({corner(index), corner(index + 1), corner(index + 2)});
    // Without triangles there is no root either, which Walk checks for before it reads one.
    if (triangles.empty()) return;
    std::vector<Vec3> centres;
    for (const Triangle& triangle : triangles) centres.push_back((triangle.a + triangle.b + triangle.c) / 3.0f);
    nodes.reserve(2 * triangles.size() / leafSize + 1);
    nodes.push_back({.first = 0, .count = static_cast<uint32_t>(triangles.size())});
    Split(0, centres);
}

// Expects `first` and `count` of the node to be set and `count` to be above zero. `centres` runs
// parallel to `triangles` and must be reordered with it.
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
    // Only the two sides of the middle matter, so a full sort is not needed. Halving by count also
    // ends when all centres coincide: 10 triangles become 5 and 5, then 2 and 3 from each.
    std::ranges::nth_element(order, half, {}, [&](uint32_t index) { return centres[index][axis]; });
    std::vector<Triangle> sortedTriangles;
    std::vector<Vec3> sortedCentres;
    for (uint32_t index : order) {
        sortedTriangles.push_back(triangles[index]);
        sortedCentres.push_back(centres[index]);
    }
    std::ranges::copy(sortedTriangles, triangles.begin() + first);
    std::ranges::copy(sortedCentres, centres.begin() + first);

    // The children are added side by side, so the parent stores only the first one's index. A
    // count of 0 marks it as an inner node. Nodes are reached by index here, since adding to the
    // vector may move them.
    const auto children = static_cast<uint32_t>(nodes.size());
    nodes[node] = {box, children, 0};
    nodes.push_back({.first = first, .count = count / 2});
    nodes.push_back({.first = first + count / 2, .count = count - count / 2});
    Split(children, centres);
    Split(children + 1, centres);
}

float TriangleTree::FirstCrossing(Vec3 from, Vec3 to) const { return Walk(from, to, false); }

bool TriangleTree::Crosses(Vec3 from, Vec3 to) const { return Walk(from, to, true) <= 1; }

// Gives the smallest fraction along the segment at which a triangle is met, or `missed`. With
// `isAnyEnough` it stops after the first leaf with a hit, so the fraction may not be the smallest
// and only tells that something is in the way.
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
        // The limit shrinks to the nearest crossing so far, such as 0.4. Before any hit `first` is
        // above 1, so it is held to the segment's end.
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
