#include "views/world/ribbon_mesher.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

void ExpectSame(const MeshGeometry& actual, const MeshGeometry& expected) {
    ASSERT_EQ(actual.vertices.size(), expected.vertices.size());
    EXPECT_EQ(actual.indices, expected.indices);
    for (size_t index = 0; index < expected.vertices.size(); ++index) {
        const MeshVertex &got = actual.vertices[index], &wanted = expected.vertices[index];
        EXPECT_EQ(got.position, wanted.position) << "vertex " << index;
        EXPECT_EQ(got.color, wanted.color) << "vertex " << index;
        EXPECT_EQ(got.uv, wanted.uv) << "vertex " << index;
    }
}

// A strip along a bent trail: four vertices across each point, two triangles between each two neighbouring lines, all
// of them facing up whichever way the trail runs, and edges that fade out.
TEST(RibbonMesher, LaysAStripFacingUpWithSoftEdges) {
    RibbonMesher mesher;
    const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 2}, {-2, 0, 2}, {-2, 0, -1}};
    const MeshGeometry& ribbon = mesher.Lay(points, 0.4f, 0.1f);
    ASSERT_EQ(ribbon.vertices.size(), 16u);
    ASSERT_EQ(ribbon.indices.size(), 3u * 18);
    for (size_t corner = 0; corner < ribbon.indices.size(); corner += 3) {
        const auto at = [&](size_t offset) { return ribbon.vertices[ribbon.indices[corner + offset]].position; };
        EXPECT_GT(glm::cross(at(1) - at(0), at(2) - at(0)).y, 0) << "triangle " << corner / 3;
    }
    EXPECT_FLOAT_EQ(ribbon.vertices[0].color.a, 0);
    EXPECT_FLOAT_EQ(ribbon.vertices[1].color.a, 1);
    EXPECT_FLOAT_EQ(ribbon.vertices[3].color.a, 0);
    EXPECT_NEAR(Distance(ribbon.vertices[0].position, ribbon.vertices[3].position), 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(ribbon.vertices[5].position.y, 0.1f);
    EXPECT_TRUE(mesher.Lay({{0, 0, 0}}, 0.4f, 0.1f).indices.empty());
}

// Only what lies near the points that moved is meshed again, and the ribbon comes out as a fresh one would, wherever
// along the trail they moved and however many there are.
TEST(RibbonMesher, MeshesAgainWhatMovedAsAFreshRibbonWould) {
    const std::vector<Vec3> trail{{0, 0, 0}, {0, 0, 1}, {0.5f, 0, 2}, {1.5f, 0, 2.5f}, {3, 0, 2.5f}, {3, 0, 5}};
    const auto moved = [&](std::initializer_list<size_t> indices) {
        std::vector<Vec3> points = trail;
        for (const size_t index : indices) points[index] += Vec3{0.3f, 0, -0.2f};
        return points;
    };
    struct Lay {
        const char* what;
        std::vector<Vec3> points;
        float width = 0.34f;
    };
    const std::vector<Lay> lays{
        {"the first", trail},
        {"the tail", moved({0})},
        {"the tail and its bend", moved({0, 1, 2})},
        {"one in the middle", moved({3})},
        {"the end", moved({5})},
        {"two apart", moved({1, 4})},
        {"none", moved({1, 4})},
        {"a wider one", moved({1, 4}), 0.5f},
        {"a shorter one", {trail.begin(), trail.end() - 2}},
        {"a longer one", trail},
        {"too short", {trail.front()}},
        {"again", trail},
    };
    RibbonMesher mesher;
    for (const Lay& lay : lays) {
        SCOPED_TRACE(lay.what);
        const MeshGeometry& again = mesher.Lay(lay.points, lay.width, 0.1f);
        ExpectSame(again, RibbonMesher{}.Lay(lay.points, lay.width, 0.1f));
    }
}

}  // namespace
}  // namespace Velmora
