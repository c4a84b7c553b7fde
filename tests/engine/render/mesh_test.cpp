/*
 * Builds meshes from JSON recipes and checks the resulting geometry, colors and error messages.
 * Each recipe is a piece wrapped by Recipe into a mesh called Model, which is loaded through an
 * engine or, for the faulty ones, directly through Content. Shapes are judged by their enclosed
 * volume, so one number catches holes, wrong sizes and triangles that face inward.
 */
#include "engine/render/mesh.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace Velmora {
namespace {

// Part stands beside Model for pieces that include another mesh: a red box with an uncolored one
// on top of it.
std::string Recipe(const std::string& pieces) {
    return R"({"defaults": {"type": "Mesh"}, "Model": {"pieces": [)" + pieces + R"(]},
               "Part": {"pieces": [{"box": 1, "color": "#FF0000"}, {"box": 1, "at": [0, 1, 0]}]}})";
}

/// Right only for a closed surface whose triangles all face outward; the far apex shows up any hole.
float Volume(const MeshGeometry& geometry) {
    float sum = 0;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](size_t n) {
            return geometry.vertices[geometry.indices[i + n]].position - Vec3{3, 5, 7};
        };
        // A triangle and the apex span a tetrahedron, whose volume counts as negative when the
        // triangle faces the apex, so that the space outside the mesh cancels out.
        sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

TEST(Mesh, ShapesAreClosedAndFaceOutward) {
    // Few sides keep the expected volumes exact: a cylinder of radius 1 with 4 sides has a square
    // base of area 2, times height 2 makes 4. Copies add up, so mirroring in x and z and repeating
    // 3 times gives 2 * 2 * 3 = 12. The negative scale would give a negative volume if the
    // triangles were not turned round again.
    const struct {
        const char* piece;
        float volume, tolerance = 0.01f;
    } cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "bevel": 0.2})", 7.56f},
        {R"({"box": 2, "taper": 0})", 8.0f / 3},
        {R"({"wedge": [1, 2, 3]})", 3},
        {R"({"cylinder": [1, 2], "sides": 4})", 4},
        {R"({"cylinder": [1, 2], "sides": 3, "arc": 270})", 3},
        {R"({"cone": [1, 3], "sides": 4})", 2},
        {R"({"sphere": 1, "sides": 48})", 4.17f, 0.03f},
        {R"({"dome": 1, "sides": 48})", 2.08f, 0.03f},
        {R"({"torus": [2, 1], "sides": 48, "arc": 180})", 16.3f, 0.1f},
        {R"({"rock": 2, "seed": 3})", 4.5f, 1.2f},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6},
        {R"({"tube": [[0, 0, 0], [0, 2, 0], [0, 3, 0]], "radius": 1, "sides": 4})", 6},
        {R"({"box": 1, "at": [2, 0, 2], "mirror": "xz", "repeat": [3, [0, 2, 0]]})", 12},
        {R"({"mesh": "Part", "scale": [-1, 1, 1], "ring": 3})", 6},
    };
    for (const auto& [piece, volume, tolerance] : cases) {
        TestEngine engine{Recipe(piece)};
        EXPECT_NEAR(Volume(Assets::Find<Mesh>("Model")->Geometry()), volume, tolerance) << piece;
    }
}

TEST(Mesh, AnIncludedMeshIsRecoloredAndStoodOnAPoint) {
    TestEngine engine{
        Recipe(R"({"mesh": "Part", "on": [4, 1, 0], "color": "#0000FF", "recolor": [["#FF0000", "#00FF00"]]})")};
    Mesh& mesh = *Assets::Find<Mesh>("Model");
    // The point is where the middle of the underside goes: a box 1 wide on x = 4 starts at 3.5,
    // with its bottom at y = 1.
    EXPECT_LT(Distance(mesh.LocalBounds().min, {3.5f, 1, -0.5f}), 0.001f);
    // The first vertex belongs to the red box, which recolor turns green; the last to the
    // uncolored one, which takes the piece's own color.
    EXPECT_EQ(mesh.Geometry().vertices.front().color, (Color{0, 1, 0}));
    EXPECT_EQ(mesh.Geometry().vertices.back().color, (Color{0, 0, 1}));
    // Recoloring must not reach the included mesh itself, which others may use.
    EXPECT_EQ(Assets::Find<Mesh>("Part")->Geometry().vertices.front().color, (Color{1, 0, 0}));
}

TEST(Mesh, MistakesInARecipeAreReported) {
    TypeRegistry types;
    RegisterEngineTypes(types);
    for (auto [piece, message] : {std::pair{R"({"box": 1, "sphere": 1})", "pieces[0] needs exactly one shape"},
                                  {R"({"pieces": [{"box": 1}, {"cone": 1, "sides": 2}]})", "pieces[0].pieces[1]"},
                                  {R"({"box": 1, "mirror": "w"})", "mirrored"},
                                  {R"({"pieces": [{"mesh": "Model"}]})", "includes itself"}}) {
        // ElementsAre with one matcher also demands that a mistake is reported exactly once.
        EXPECT_THAT(Content{types}.Load({{"test.json", Recipe(piece)}}),
                    testing::ElementsAre(testing::HasSubstr(message)));
    }
    // Index 2 points past the two vertices.
    EXPECT_THROW(Mesh{}.SetGeometry({{{}, {}}, {0, 1, 2}}), std::invalid_argument);
}

}  // namespace
}  // namespace Velmora
