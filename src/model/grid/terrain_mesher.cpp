/*
 * Turns a square of the lattice into triangles. Build places the points and measures each against
 * the fields, then splits each lattice square into two facets, which append their faces to one
 * shared geometry. A facet goes through the levels from the highest down: CutOff takes a level's
 * part out of what is left, Paint divides that part among the coats, and HangCliff closes the drop
 * along the cut.
 */
#include "model/grid/terrain_mesher.h"

#include <array>

#include "engine/render/dice.h"
#include "model/grid/floor_grid.h"
#include "model/grid/terrain_style.h"

namespace Velmora {
namespace {

/// How far a point strays from the lattice. Below a quarter, no facet can fold over.
constexpr float unevenness = 0.24f;
constexpr float cliffJitter = 0.05f;

struct LatticePoint {
    Vec2 place;
    /// One for each field.
    std::vector<float> depths;
};

/// A convex part of a facet. Its points are weights of the facet's three corners.
using Outline = std::vector<Vec3>;

/// Cuts one triangle of the lattice into faces.
class Facet {
public:
    // The tone comes from the facet's centre, so it does not depend on the patch being built.
    // PointAt reads `corners`, which must therefore be declared before `tone`.
    Facet(const TerrainStyle& style, std::array<const LatticePoint*, 3> corners, MeshGeometry& geometry)
        : levels(style.levels),
          corners(corners),
          geometry(geometry),
          tone(Dice{PointAt(Vec3{1.0f / 3}, 0), 1}.Signed()) {}

    void Build() {
        Outline rest{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        size_t firstCoat = levels.size();
        // `firstCoat` is where this level's coats begin among the fields: with 2, 4 and 1 coats on
        // three levels it is 3, 5 and 9. It advances in the loop header so that skipped levels
        // count too.
        for (size_t level = 0; level < levels.size(); firstCoat += levels[level++].coats.size()) {
            const Piece top = CutOff(rest, level);
            if (top.outline.empty()) continue;
            Paint(top.outline, levels[level], firstCoat);
            if (top.isCut) HangCliff(top.cutStart, top.cutEnd, level);
        }
    }

private:
    struct Piece {
        Outline outline;
        bool isCut = false;
        Vec3 cutStart{0}, cutEnd{0};
    };

    // Linear across the facet, so an outline cuts it in one straight line, and facets that share
    // two corners agree on where it crosses their common edge.
    float DepthAt(Vec3 weights, size_t field) const {
        return glm::dot(weights, Vec3{corners[0]->depths[field], corners[1]->depths[field], corners[2]->depths[field]});
    }

    Vec3 PointAt(Vec3 weights, float height) const {
        const Vec2 place =
            corners[0]->place * weights.x + corners[1]->place * weights.y + corners[2]->place * weights.z;
        return {place.x, height, place.y};
    }

    /// Takes what lies inside the field's region out of `rest`.
    Piece CutOff(Outline& rest, size_t field) const {
        Piece piece;
        Outline outside;
        for (size_t i = 0; i < rest.size(); ++i) {
            const Vec3 from = rest[i], to = rest[(i + 1) % rest.size()];
            // A depth of exactly 0 counts as outside.
            const float fromDepth = DepthAt(from, field), toDepth = DepthAt(to, field);
            (fromDepth > 0 ? piece.outline : outside).push_back(from);
            if ((fromDepth > 0) == (toDepth > 0)) continue;
            // From 0.6 to -0.2 the crossing lies at 0.6 / 0.8 = 0.75 of the edge. The ends are on
            // different sides here, so the divisor is not 0.
            const Vec3 crossing = LerpUnclamped(from, to, fromDepth / (fromDepth - toDepth));
            piece.outline.push_back(crossing);
            outside.push_back(crossing);
            // `cutStart` is where the walk around the outline leaves the region and `cutEnd` where
            // it comes back, which gives HangCliff its direction.
            piece.isCut = true;
            (fromDepth > 0 ? piece.cutStart : piece.cutEnd) = crossing;
        }
        rest = std::move(outside);
        return piece;
    }

    void Paint(Outline rest, const TerrainLevel& level, size_t firstField) {
        for (size_t index = 0; index < level.coats.size(); ++index) {
            const TerrainCoat& coat = level.coats[index];
            // A tint gets no face and takes nothing from `rest`; the coats after it mix it in
            // below.
            if (coat.fade > 0) continue;
            const size_t first = geometry.vertices.size();
            for (Vec3 weights : CutOff(rest, firstField + index).outline) {
                MeshVertex vertex{PointAt(weights, level.height), Axis::up, coat.color, coat.glow};
                // Goes back to the first tint, which so ends up on top. A fade of 0.5 at depth 0.2
                // with alpha 0.5 mixes in 0.4 * 0.5 = 0.2; outside its outline a tint adds
                // nothing.
                for (size_t above = index; above-- > 0;) {
                    const TerrainCoat& tint = level.coats[above];
                    if (tint.fade <= 0) continue;
                    const float strength = Clamp01(DepthAt(weights, firstField + above) / tint.fade) * tint.color.a;
                    vertex.color = Lerp(vertex.color, tint.color, strength);
                    vertex.glow = Lerp(vertex.glow, tint.glow, strength);
                }
                vertex.color = (vertex.color * (1 + coat.jitter * tone)).WithAlpha(1);
                geometry.vertices.push_back(vertex);
            }
            CloseFace(first);
        }
    }

    /// The cliff reaches down to the first level that lies under both of its ends.
    void HangCliff(Vec3 start, Vec3 end, size_t index) {
        const TerrainLevel& level = levels[index];
        // The search ends because the last level lies everywhere, which TerrainStyle::Validate
        // demands. Stopping at a level under only one end could leave a gap below the other.
        size_t below = index + 1;
        while (DepthAt(start, below) <= 0 || DepthAt(end, below) <= 0) ++below;
        // Points away from the level: the corners run counterclockwise seen from above, and the
        // cut follows them from start to end.
        const Vec3 outward = glm::cross(PointAt(end, 0) - PointAt(start, 0), Axis::up);
        // Lit as if it leaned back, which keeps the faces that turn from the sun from going dull.
        const Vec3 normal = Normalized(Normalized(outward) + Axis::up * 0.25f);
        const auto addBand = [&](float top, float bottom, Color topColor, Color bottomColor) {
            if (top <= bottom) return;
            const size_t first = geometry.vertices.size();
            const auto add = [&](Vec3 weights, float height, Color color) {
                geometry.vertices.push_back(
                    {PointAt(weights, height), normal, (color * (1 + cliffJitter * tone)).WithAlpha(1)});
            };
            add(end, top, topColor);
            add(start, top, topColor);
            add(start, bottom, bottomColor);
            add(end, bottom, bottomColor);
            CloseFace(first);
        };
        // Height 1, lip 0.2 and a lower level at -0.5 give a lip from 1 to 0.8 and a side from
        // there to -0.5. A lip of 0 makes no band.
        addBand(level.height, level.height - level.lip, level.lipColor, level.lipColor);
        addBand(level.height - level.lip, levels[below].height, level.side, level.foot);
    }

    /// Makes a fan of the vertices from `first` on.
    void CloseFace(size_t first) {
        // Needs a convex face whose vertices are the last in the buffer: five give three
        // triangles, fewer than three give none.
        for (size_t last = first + 2; last < geometry.vertices.size(); ++last)
            for (size_t index : {first, last - 1, last}) geometry.indices.push_back(static_cast<uint32_t>(index));
    }

    const std::vector<TerrainLevel>& levels;
    std::array<const LatticePoint*, 3> corners;
    MeshGeometry& geometry;
    /// -1 to 1.
    float tone;
};

}  // namespace

TerrainMesher::TerrainMesher(const TerrainStyle& style, const FloorGrid& grid, float cellSize) : style(&style) {
    Vec2Int low{0}, high{0};
    for (const FloorGrid::Cell& cell : grid.groundGrid) low = glm::min(low, cell.pos), high = glm::max(high, cell.pos);
    // Facet finds its fields by this order alone.
    for (const TerrainLevel& level : style.levels) fields.emplace_back(level, grid, low, high, cellSize);
    for (const TerrainLevel& level : style.levels)
        for (const TerrainCoat& coat : level.coats) fields.emplace_back(coat, grid, low, high, cellSize);
}

MeshGeometry TerrainMesher::Build(Vec2Int corner, int size) const {
    std::vector<LatticePoint> points;
    for (int z = 0; z <= size; ++z) {
        for (int x = 0; x <= size; ++x) {
            const Vec2 even = corner + Vec2Int{x, z};
            // Seeded by the place on the lattice and not by the patch, so the points on a border
            // between two patches come out alike.
            const Vec2 place = even + Vec2{Dice{{even.x, 0, even.y}, 0}.InCube()} * unevenness;
            LatticePoint& point = points.emplace_back(LatticePoint{place, {}});
            for (const TerrainField& field : fields) point.depths.push_back(field.DepthAt(place));
        }
    }

    MeshGeometry geometry;
    for (int z = 0; z < size; ++z) {
        for (int x = 0; x < size; ++x) {
            const LatticePoint *near = &points[z * (size + 1) + x], *far = near + size + 1;
            std::array square{near, far, far + 1, near + 1};
            // Along the shorter diagonal, so that the facets have no common grain.
            if (Distance(near->place, far[1].place) > Distance(far->place, near[1].place))
                std::ranges::rotate(square, square.begin() + 1);
            // Both triangles hold corners 0 and 2; the rotation moves the split to the other
            // diagonal and keeps the winding.
            Facet{*style, {square[0], square[1], square[2]}, geometry}.Build();
            Facet{*style, {square[0], square[2], square[3]}, geometry}.Build();
        }
    }
    return geometry;
}

}  // namespace Velmora
