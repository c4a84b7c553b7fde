/*
 * Checks how a floor drawn in characters becomes a grid, how its cells turn into objects as the
 * camera nears, and how the player moves on the result. In a map a column begins at every second
 * character, rows count from the top, and the rows after a line of dashes are laid over the first
 * ones. Cells are given column first; in the world a cell is 2 wide, and z falls as the row number
 * grows.
 */
#include "model/grid/floor_grid.h"

#include <gmock/gmock.h>

#include "engine/navigation/navigation.h"
#include "model/definitions/floor_definition.h"
#include "model/grid/floor_grid_generator.h"
#include "model/grid/floor_grid_generator_component.h"
#include "model/grid/floor_grid_utility.h"
#include "model/grid/proxy_cell.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

using testing::HasSubstr;

/// 'o' is a solid post, and 'b' a bridge without an object.
constexpr const char* props = R"({
  "Post": {"BoxCollider": {"size": [1.7, 3, 1.7]}, "NavObstacle": {"size": 1.7},
           "EntityComponent": {"components": {"LifeTimeComponent": {"lifetime": 1000}}}},
  "QuarryLegend": {"cells": {"o": {"id": "post", "template": "@Post", "blocks": 1.7},
                             "b": {"layer": "Surface", "on": "~", "walkable": true}}}})";

std::string Repeated(const std::string& text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

std::string IdAt(const std::vector<FloorGrid::Cell>& layer, Vec2Int position) {
    // A position without a cell gives an empty id, so a lookup beside the map shows up as a plain
    // mismatch.
    const auto cell = std::ranges::find(layer, position, &FloorGrid::Cell::pos);
    return cell == layer.end() ? "" : cell->id;
}

TEST(FloorMap, CharactersBringTheirGroundAndBlanksAreFilled) {
    Playtest game{{.floor = {"// A comment is no row.", "P b ~ .", ". .", "--", "  o", "  #"}, .content = props}};
    const FloorGrid& grid = *game.Hub().getCurrentFloorDefinition()->floorGrid;

    // The comment row is skipped, so P stands at (0, 0). The pit at (1, 0) lies under the bridge,
    // and (1, 1) is a wall because the overlay puts # over the dot. Blanks next to the map become
    // wall, those farther out scenery.
    const std::pair<Vec2Int, const char*> grounds[] = {
        {{0, 0}, "yard"}, {{0, 1}, "ground"},  {{1, 0}, "pit"},       {{1, 1}, "wall"},     {{-1, -1}, "wall"},
        {{3, 1}, "wall"}, {{5, 0}, "scenery"}, {{0, -18}, "scenery"}, {{0, 14}, "scenery"},
    };
    for (const auto& [cell, id] : grounds) EXPECT_EQ(IdAt(grid.groundGrid, cell), id) << cell.x << ", " << cell.y;
    EXPECT_EQ(IdAt(grid.mainGrid, {1, 0}), "post");
    // The bridge counts as walkable although a post stands on it. The bare pit at (2, 0) and the
    // wall at (1, 1) do not.
    EXPECT_EQ(grid.walkableCells, (std::vector<Vec2Int>{{0, 0}, {1, 0}, {3, 0}, {0, 1}}));
}

TEST(FloorMap, MistakesNameTheirPlace) {
    // Messages count lines from 1 and cells from 0. In the second map the first dot is the second
    // character, where no column begins.
    const std::pair<const char*, const char*> cases[] = {
        {"P .\n. `", "quarry_01.map, line 2, cell 1: '`' is not in the legend"},
        {"P..", "line 1, cell 0: '.' stands between two columns"},
        {"P\n--\nc", "line 3, cell 0: 'c' lies on another character"},
        {"# ~", "no cell to walk on"},
    };
    for (const auto& [map, mistake] : cases)
        EXPECT_THAT([&] { Playtest game{map}; }, testing::ThrowsMessage<std::exception>(HasSubstr(mistake)));
}

TEST(FloorMap, EveryFloorHangsTogetherAndStartsWithinSpawningRangeOfItsCamp) {
    Playtest game;
    for (const Ref<FloorDefinition>& floor : Assets::AllOf<FloorDefinition>()) {
        const FloorGrid& grid = *floor->floorGrid;
        // A flood fill from one cell: whatever touches a reached cell moves from left to reached,
        // and what stays in left is cut off. The loop goes by index because reached grows
        // meanwhile, and the captured cell is a copy, since push_back may move the storage.
        std::vector<Vec2Int> left = grid.walkableCells, reached{left.back()};
        left.pop_back();
        for (size_t index = 0; index < reached.size(); ++index)
            std::erase_if(left, [&, from = reached[index]](Vec2Int cell) {
                if (!FloorGridUtility::IsAdjacent(from, cell)) return false;
                reached.push_back(cell);
                return true;
            });
        EXPECT_EQ(left.size(), 0u) << floor->id << " falls apart";
        const auto count = [&](const char* id) { return std::ranges::count(grid.mainGrid, id, &FloorGrid::Cell::id); };
        EXPECT_GT(count("rockA"), 0) << floor->id;
        ASSERT_EQ(count("player"), 1) << floor->id;

        const Vec2Int start = std::ranges::find(grid.mainGrid, "player", &FloorGrid::Cell::id)->pos;
        const auto& ranges = game.First<FloorGridGeneratorComponent>();
        for (const char* id : {"drill", "lift", "upgradePad", "tent"}) {
            ASSERT_EQ(count(id), 1) << floor->id << ": " << id;
            const Vec2Int cell = std::ranges::find(grid.mainGrid, id, &FloorGrid::Cell::id)->pos;
            const Vec3 way = Playtest::Cell(cell.x, cell.y) - Playtest::Cell(start.x, start.y);
            EXPECT_TRUE(FloorGridGenerator::IsInsideRect(way, ranges.generateRangeX, ranges.generateRangeZ))
                << floor->id << ": " << id;
        }
    }
}

TEST(FloorGeneration, FarCellsBlockPathsBeforeTheySpawnAndSpawnOnceAsTheCameraNears) {
    Playtest game{{.floor = {"P" + Repeated(" .", 14) + " o ."}, .content = props}};
    // The post is in column 15 with one open cell behind it, so the way to column 16 leads through
    // the post's cell.
    const auto post = game.Hub().getFloorMainProxyGrid().back();
    const auto canPass = [] {
        return Navigation::CalculatePath(Playtest::Cell(0, 0), Playtest::Cell(16, 0)).status == NavPathStatus::Complete;
    };
    // Adds 1 only if spawnedObject is already set when the event comes, so the test fixes that
    // order too.
    int announced = 0;
    game.Hub().onSpawnedEntity.Add(
        [&](Ref<Entity> entity) { announced += entity->sceneObject == post->spawnedObject; });
    EXPECT_FALSE(post->isSpawned);
    EXPECT_FALSE(canPass());

    // Near, away and near again: the second approach must not spawn the post twice.
    for (int column : {12, 0, 12}) game.Walk(Playtest::Cell(column, 0));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(post->spawnedObject->Position(), Playtest::Cell(15, 0));
    EXPECT_FALSE(canPass());

    // Switching the object off must free the cell completely, including the block that stood there
    // before the object was spawned.
    post->spawnedObject->SetActive(false);
    EXPECT_TRUE(canPass());
}

TEST(FloorGeneration, APassThatKnowsWhereTheCellsStandSpawnsWhatAPassOverEveryCellWouldInItsOrder) {
    Playtest game{{.floor = {"P o . o . o", "o . o . o .", ". o . o . o", "o . o . o ."}, .content = props}};
    const FloorGrid& grid = *game.Hub().getCurrentFloorDefinition()->floorGrid;
    const auto proxies = [&] {
        return FloorGridGenerator::GenerateProxyGrid(SceneObject::Create("Cells"), grid.mainGrid, {2, 1, 2});
    };
    // Two equal sets, because a pass marks what it spawns and the two ways of passing must not
    // disturb each other. The places are built from the second set and are handed in only with it.
    const ProxyCells walked = proxies(), placed = proxies();
    const ProxyCellPlaces places(placed);
    const auto spawn = [](const ProxyCells& cells, MinMax x, MinMax z, const ProxyCellPlaces* at) {
        std::vector<Vec2Int> spawned;
        for (const auto& cell : FloorGridGenerator::GenerateUnspawnedProxyCells({cells, x, z, at}))
            spawned.push_back(cell->gridPos);
        return spawned;
    };
    // Passes one after the other, as the camera moves: bounds between the cells, bounds on them, which leave them
    // out, and then the whole floor, which spawns only what is left.
    const Vec3 first = Playtest::Cell(0, 0), last = Playtest::Cell(5, 3), step = Playtest::Cell(1, 1) - first;
    // From half a cell past column 0 to half a cell past column 3 lie columns 1 to 3. Since z
    // falls with the row, taking half a cell off both row bounds leaves rows 1 to 3.
    const MinMax between{first.x + step.x / 2, Playtest::Cell(3, 0).x + step.x / 2};
    const MinMax betweenRows{std::min(first.z, last.z) - step.x / 2, std::max(first.z, last.z) - step.x / 2};
    const MinMax onCells{Playtest::Cell(2, 0).x, last.x}, onRows{std::min(first.z, last.z), std::max(first.z, last.z)};
    const MinMax everyX{first.x - step.x, last.x + step.x}, everyZ{onRows.min - step.x, onRows.max + step.x};
    size_t spawnedCount = 0;
    // Of the posts, the first pass takes (2, 1), (1, 2), (3, 2) and (2, 3). The second covers
    // columns 3 and 4 in rows 1 and 2, where (3, 2) is up already, and so adds just (4, 1).
    for (const auto& [x, z] : {std::pair{between, betweenRows}, {onCells, onRows}, {everyX, everyZ}}) {
        const std::vector<Vec2Int> expected = spawn(walked, x, z, nullptr);
        EXPECT_EQ(spawn(placed, x, z, &places), expected);
        EXPECT_FALSE(expected.empty());
        spawnedCount += expected.size();
    }
    // The sum matches only if no cell is left out and none is spawned twice.
    EXPECT_EQ(spawnedCount, walked.size());
}

TEST(Walking, GoesRoundObstaclesAndOverBridgesButNeverOffTheGround) {
    Playtest game{{.floor = {"P o . ~ . # .", ". o . ~ o", ". . . b ."}, .content = props}};
    // The posts at (1, 0) and (1, 1) send the player round by the third row, and from there the
    // bridge at (3, 2) is the one way across the pit.
    game.Walk(Playtest::Cell(2, 0));
    game.Walk(Playtest::Cell(4, 2));
    EXPECT_LT(Distance(game.PlayerPosition(), Playtest::Cell(4, 2)), 0.5f);
    // Pit, wall and post shut (4, 0) in, and (6, 0) lies behind the wall, so no path leads to
    // either.
    for (int column : {4, 6}) EXPECT_THROW(game.Walk(Playtest::Cell(column, 0)), DriveError);

    // Running blindly at a pit, a wall and their corner.
    game.Walk(Playtest::Cell(2, 0));
    for (Vec2 drag : {Vec2{60, 0}, {0, -60}, {60, -60}}) {
        game.Down({270, 700});
        game.Move(Vec2{270, 700} + drag);
        game.Wait(1.5f);
        game.Up();
        EXPECT_EQ(game.Hub().getFloorTilePos(game.PlayerPosition()), Playtest::Cell(2, 0));
    }
}

// The ledge is drawn as one slanted line; walking straight down beside it, the miner slides along it as it looks,
// where blocks of whole cells stopped him on the first step of their staircase.
TEST(Walking, SlidesAlongASlantedLedge) {
    // Each row has one wall more than the row above. Straight down from (3, 2) the wall at (3, 4)
    // is in the way, so the sixth row can be reached only by being carried to the right.
    Playtest game{". . . . . . . .", "# . . . . . . .", "# # . P . . . .", "# # # . . . . .",
                  "# # # # . . . .", "# # # # # . . .", "# # # # # # . .", "# # # # # # # ."};
    game.Down({270, 600});
    game.Move({270, 700});
    game.Wait(1.5f);
    game.Up();
    const Vec3 at = game.PlayerPosition();
    EXPECT_LE(game.Hub().getFloorTilePos(at).z, Playtest::Cell(0, 5).z) << "down to the sixth row";
    // In cells, the slant runs half a cell below the line of the walls' top right corners.
    const Vec2 inCells{at.x / 2 - 0.5f, 0.5f - at.z / 2};
    // The middle of the open cell (3, 3) gives 3 < 3.5, while the wall at (3, 4) would give 4.
    EXPECT_LT(inCells.y, inCells.x + 0.5f) << "and still on the open side of it";
}

}  // namespace
}  // namespace Velmora
