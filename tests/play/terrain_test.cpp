/*
 * Builds terrain patches for a small floor in every style and probes them from above, without
 * drawing them. Each probe collects the upward faces over a point, which shows both gaps and
 * overlaps, and the height found there tells ground, wall and pit apart.
 */
#include <gtest/gtest.h>

#include "model/definitions/floor_definition.h"
#include "model/grid/floor_grid.h"
#include "model/grid/terrain_mesher.h"
#include "model/grid/terrain_style.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

/// Twice the area seen from above, signed by the way round.
float Span(Vec3 a, Vec3 b, Vec3 c) { return (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z); }

/// Of every upward face over a place.
std::vector<float> HeightsAt(const std::vector<MeshGeometry>& patches, Vec3 place) {
    std::vector<float> heights;
    for (const MeshGeometry& patch : patches)
        for (size_t i = 0; i < patch.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return patch.vertices[patch.indices[i + n]].position; };
            const Vec3 a = corner(0), b = corner(1), c = corner(2);
            // Strictly positive on all three sides, so vertical and downward faces drop out, and
            // so does a point lying right on an edge. The first corner's height stands for the
            // whole face, which is exact for level ones.
            if (Span(a, b, place) > 0 && Span(b, c, place) > 0 && Span(c, a, place) > 0) heights.push_back(a.y);
        }
    return heights;
}

TEST(Terrain, PatchesCoverTheLandOnceWithWallsAboveAndPitsBelowWhereThePlayerWalks) {
    Playtest game{{.floor = {"P . ~ ~ .", ". . ~ ~ .", ". # . . ."}}};
    const FloorGrid& grid = *game.Hub().getCurrentFloorDefinition()->floorGrid;
    for (const Ref<TerrainStyle>& style : Assets::AllOf<TerrainStyle>()) {
        const TerrainMesher mesher(*style, grid, 2);
        std::vector<MeshGeometry> patches;
        for (const int x : {-4, 4})
            for (const int z : {-10, -2}) patches.push_back(mesher.Build({x, z}, 8));

        // The uneven starts and steps keep the samples off the edges between faces, where none
        // would count.
        for (float x = -2.013f; x < 10; x += 0.37f)
            for (float z = -8.029f; z < 4; z += 0.41f)
                ASSERT_EQ(HeightsAt(patches, {x, 0, z}).size(), 1u) << x << ", " << z;

        const auto heightOf = [&](Vec2Int cell) {
            return HeightsAt(patches, Playtest::Cell(cell.x, cell.y) + Vec3{0.013f, 0, 0.029f}).at(0);
        };
        for (const Vec2Int cell : grid.walkableCells) EXPECT_EQ(heightOf(cell), 0) << cell.x << ", " << cell.y;
        // Column 1, row 2 is the wall, and column 2, row 0 a pit.
        EXPECT_GT(heightOf({1, 2}), 0.4f);
        EXPECT_LT(heightOf({2, 0}), -0.4f);
    }
}

}  // namespace
}  // namespace Velmora
