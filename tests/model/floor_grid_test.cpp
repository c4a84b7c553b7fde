/*
 * Checks the grid arithmetic between cells and world positions, the direction of a neighbouring
 * cell, and the look-up of templates by id. Rows grow towards negative z in the world, and the
 * smaller row counts as up. The settings are also validated, which collects messages in a list.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "model/grid/floor_grid_settings.h"
#include "model/grid/floor_grid_utility.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using namespace FloorGridUtility;

TEST(FloorGrid, PositionsSnapToTheCentreOfTheirCell) {
    const Vec3 size{2, 1, 2};
    EXPECT_EQ(CellToWorld({0, 0}, size), Vec3(1, 0, 1));
    // With cells of 2, column 3 has its centre at 3 x 2 + 1 = 7 and row 2 at 1 - 2 x 2 = -3.
    EXPECT_EQ(CellToWorld({3, 2}, size), Vec3(7, 0, -3));
    // An x of -0.1 belongs to the cell left of zero, so it must round down and not towards zero.
    // The height is dropped.
    EXPECT_EQ(SnapToCellCenter({-0.1f, 5, 0.1f}, size), Vec3(-1, 0, 1));
    EXPECT_EQ(SnapToCellCenter({7.9f, 0, -2.1f}, size), CellToWorld({3, 2}, size));
}

TEST(FloorGrid, OnlyCellsThatShareASideAreNeighbours) {
    const std::tuple<Vec2Int, Adjacent, FaceMode> cases[] = {
        {{2, 1}, Adjacent::Up, FaceMode::Up},     {{3, 2}, Adjacent::Right, FaceMode::Right},
        {{2, 3}, Adjacent::Down, FaceMode::Down}, {{1, 2}, Adjacent::Left, FaceMode::Left},
        {{3, 3}, Adjacent::None, FaceMode::Up},   {{2, 2}, Adjacent::None, FaceMode::Up}};
    for (const auto& [cell, side, face] : cases) {
        EXPECT_EQ(GetAdjacent({2, 2}, cell), side);
        EXPECT_EQ(ToActionAreaFaceMode(side), face);
    }
}

TEST(FloorGrid, SpecialIdsWinAndMistakesAreNamed) {
    TestEngine engine;
    const auto player = SceneObject::Create("Player");
    const auto rock = SceneObject::Create("Rock");
    FloorGridSettings settings;
    settings.playerID = {"P", player};
    settings.templateIDs = {{"P", rock}, {"rock", rock}, {"hidden", rock}};
    settings.ignoreIDs = {"hidden"};

    EXPECT_EQ(settings.GetTemplateIDDictionary().at("P").objectTemplate, player);
    Ref<SceneObject> found;
    EXPECT_TRUE(settings.TryGetTemplate("rock", found) && found == rock);
    // The failed look-up also clears the result, which still held the rock from the line before.
    EXPECT_FALSE(settings.TryGetTemplate("hidden", found) || found);

    settings.templateIDs.push_back({"rock", nullptr});
    std::vector<std::string> problems;
    settings.Validate(problems);
    EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("no template"), testing::HasSubstr("twice")));
}

}  // namespace
}  // namespace Velmora
