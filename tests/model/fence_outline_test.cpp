/*
 * Draws small maps as text, builds the fence outline around their walkable cells and checks its
 * shape. CellsOf turns a drawing into cells, and Longest measures whether pieces in one line were
 * joined. Every outline must also be closed, and its pieces must face the cells they enclose.
 */
#include "model/grid/fence_outline.h"

#include <gmock/gmock.h>

#include <map>

namespace Velmora {
namespace {

// A dot is a walkable cell and any other character is left out. The first row is y = 0 and y grows
// downwards through the drawing.
std::vector<Vec2Int> CellsOf(std::initializer_list<const char*> rows) {
    std::vector<Vec2Int> cells;
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x] != 0; ++x)
            if (row[x] == '.') cells.push_back({x, y});
        ++y;
    }
    return cells;
}

float Longest(const std::vector<FenceSegment>& outline) {
    float longest = 0;
    for (const FenceSegment& piece : outline) longest = std::max(longest, Distance(piece.from, piece.to));
    return longest;
}

// A cut corner joins the middles of two sides, so it is sqrt(0.5) long. In the row of four the
// long sides run between the middles of the end cells, hence 3. Along the slant seven such cuts
// merge into one line: 7 x sqrt(0.5) = 3.5 x sqrt(2).
TEST(FenceOutline, FollowsTheSidesCutsTheCornersAndJoinsWhatLiesInLine) {
    const struct {
        const char* name;
        std::vector<Vec2Int> cells;
        size_t pieces;
        float longest;
    } cases[] = {
        {"one cell: four cut corners", CellsOf({"."}), 4, std::sqrt(0.5f)},
        {"a row: two long sides and the ends cut", CellsOf({"...."}), 6, 3},
        {"a slant: one line along it on each side", CellsOf({"....", "#...", "##..", "###."}), 6,
         3.5f * std::sqrt(2.0f)},
        {"cells that meet at a corner stay apart", CellsOf({".#", "#."}), 8, std::sqrt(0.5f)},
    };
    for (const auto& example : cases) {
        const std::vector<FenceSegment> outline = FenceOutline(example.cells);
        EXPECT_EQ(outline.size(), example.pieces) << example.name;
        EXPECT_NEAR(Longest(outline), example.longest, 1e-3f) << example.name;

        // Closed: every end meets one other end.
        std::map<std::pair<long, long>, int> ends;
        // Ends are compared as whole hundredths, so tiny float differences do not split a shared
        // point in two.
        for (const FenceSegment& piece : outline)
            for (Vec2 end : {piece.from, piece.to}) ++ends[{std::lround(end.x * 100), std::lround(end.y * 100)}];
        for (const auto& [end, count] : ends) EXPECT_EQ(count, 2) << example.name;

        // Each piece faces its walkable cells: the nearest cell centre lies on the open side.
        for (const FenceSegment& piece : outline) {
            const Vec2 middle = (piece.from + piece.to) / 2.0f;
            Vec2 nearest = Vec2{example.cells.front()};
            for (Vec2Int cell : example.cells)
                if (Distance(Vec2{cell}, middle) < Distance(nearest, middle)) nearest = Vec2{cell};
            // A positive product means that the open side points towards the nearest cell; the
            // check below demands a right angle to the piece.
            EXPECT_GT(glm::dot(nearest - middle, piece.open), 0) << example.name;
            EXPECT_NEAR(glm::dot(piece.to - piece.from, piece.open), 0, 1e-4f) << example.name;
        }
    }
}

}  // namespace
}  // namespace Velmora
