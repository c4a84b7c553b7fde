#include "views/world/ribbon_mesher.h"

#include <algorithm>
#include <array>

namespace Velmora {
namespace {

/// Across the ribbon, from its left edge to its right: where each line of vertices lies, as a share of the width, and
/// how much it shows. The edges fade, so that the ribbon lies softly on the ground.
constexpr std::array<std::pair<float, float>, 4> section{{{-0.5f, 0}, {-0.28f, 1}, {0.28f, 1}, {0.5f, 0}}};
constexpr auto lines = static_cast<uint32_t>(section.size());
/// Two triangles between each two neighbouring lines.
constexpr size_t indicesInSegment = (lines - 1) * 6;

/// Across the trail at a point, to the right of the way.
Vec3 Across(const std::vector<Vec3>& points, size_t index) {
    const Vec3 ahead = points[std::min(index + 1, points.size() - 1)] - points[index > 0 ? index - 1 : 0];
    const Vec3 way = Normalized(WithY(ahead, 0));
    return {way.z, 0, -way.x};
}

}  // namespace

const MeshGeometry& RibbonMesher::Lay(const std::vector<Vec3>& points, float width, float height) {
    const size_t count = points.size();
    // The points that moved since the last lay lie in [first, last); all do when the ribbon changed its length or size.
    size_t first = 0, last = count;
    if (count == laid.size() && width == laidWidth && height == laidHeight) {
        while (first < count && points[first] == laid[first]) ++first;
        while (last > first && points[last - 1] == laid[last - 1]) --last;
    }
    laid.assign(points.begin(), points.end());
    laidWidth = width;
    laidHeight = height;
    if (count < 2) {
        geometry = {};
        return geometry;
    }
    geometry.vertices.resize(count * lines);
    geometry.indices.resize((count - 1) * indicesInSegment);
    if (first == last) return geometry;
    // A point's vertices lean on its neighbours, and a segment's triangles on the vertices at its two ends.
    const size_t fromPoint = first > 0 ? first - 1 : 0, toPoint = std::min(last + 1, count);
    for (size_t index = fromPoint; index < toPoint; ++index) MeshPoint(index);
    for (size_t index = std::max<size_t>(fromPoint, 1); index < std::min(toPoint + 1, count); ++index)
        MeshSegment(index);
    return geometry;
}

void RibbonMesher::MeshPoint(size_t index) {
    Vec3 across = Across(laid, index);
    // Where the way turns, the edges are pushed out so that the ribbon keeps its width.
    if (index > 0) {
        const Vec3 segment = Normalized(WithY(laid[index] - laid[index - 1], 0));
        across /= std::max(std::abs(glm::dot(across, Vec3{segment.z, 0, -segment.x})), 0.5f);
    }
    const Vec3 middle = WithY(laid[index], laid[index].y + laidHeight);
    MeshVertex* vertex = &geometry.vertices[index * lines];
    for (const auto& [side, shown] : section)
        *vertex++ = {.position = middle + across * laidWidth * side,
                     .color = Color::White().WithAlpha(shown),
                     .uv = {side + 0.5f, static_cast<float>(index)}};
}

void RibbonMesher::MeshSegment(size_t index) {
    uint32_t* corner = &geometry.indices[(index - 1) * indicesInSegment];
    const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        const auto at = [&](uint32_t vertex) { return geometry.vertices[vertex].position; };
        // Seen from above, whichever way the way runs.
        if (glm::cross(at(b) - at(a), at(c) - at(a)).y < 0) std::swap(b, c);
        *corner++ = a;
        *corner++ = b;
        *corner++ = c;
    };
    for (uint32_t line = 0; line + 1 < lines; ++line) {
        const auto ahead = static_cast<uint32_t>(index * lines + line), behind = ahead - lines;
        addTriangle(behind, ahead, behind + 1);
        addTriangle(ahead, ahead + 1, behind + 1);
    }
}

}  // namespace Velmora
