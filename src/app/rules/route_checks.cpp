#include <algorithm>

#include "app/rules/rule_checks.h"
#include "ecs/entity_component.h"
#include "model/components/minecart_component.h"
#include "model/grid/floor_grid.h"
#include "model/grid/floor_grid_utility.h"

namespace Velmora {
namespace {

using Cell = FloorGrid::Cell;

constexpr size_t fewestRails = 3;
/// With both stations on screen, the empty cart would shuttle between them.
constexpr int columnsApart = 10, rowsApart = 22;

void CheckRoute(const FloorGrid& grid, const Cell& start, const Findings& findings) {
    const auto& ids = grid.settings->minecartSettings;
    const auto cart = ids.minecartTemplate ? ids.minecartTemplate->GetComponentRaw<MinecartComponent>() : nullptr;
    findings.Require(cart && cart->storageSize.x >= 1 && cart->storageSize.z >= 1,
                     "needs a cart whose storageSize is at least 1 in x and z");

    std::vector<Vec2Int> line{start.pos};
    for (bool isAtGoal = false; !isAtGoal;) {
        std::vector<const Cell*> onward;
        for (const Cell& cell : grid.surfaceGrid)
            if ((cell.id == ids.railID || cell.id == ids.goalID) &&
                FloorGridUtility::IsAdjacent(line.back(), cell.pos) && std::ranges::count(line, cell.pos) == 0)
                onward.push_back(&cell);
        if (!findings.Require(onward.size() == 1, "{} at column {}, row {}", onward.empty() ? "breaks off" : "forks",
                              line.back().x, line.back().y))
            return;
        line.push_back(onward.front()->pos);
        isAtGoal = onward.front()->id == ids.goalID;
    }
    if (!findings.Require(line.size() >= fewestRails + 2, "needs at least {} rails", fewestRails)) return;

    const auto isStraightAt = [&](size_t index) {
        return line[index] - line[index - 1] == line[index + 1] - line[index];
    };
    const size_t lastRail = line.size() - 2;
    findings.Require(isStraightAt(1) && isStraightAt(lastRail), "must be straight at both ends");
    const Vec2Int span = glm::abs(line.back() - line.front());
    findings.Require(span.x >= columnsApart || span.y >= rowsApart, "its stations must be {} columns or {} rows apart",
                     columnsApart, rowsApart);
    findings.Require(std::ranges::count(grid.mainGrid, line[lastRail], &Cell::pos) == 0,
                     "the last rail must be free for the cart");
}

}  // namespace

void CheckRoutes(const FloorGrid& grid, const Findings& findings) {
    for (const Cell& cell : grid.surfaceGrid) {
        if (cell.id != grid.settings->minecartSettings.startID) continue;
        const auto route =
            fmt::format("{}, the route from column {}, row {}", findings.subject, cell.pos.x, cell.pos.y);
        CheckRoute(grid, cell, findings.About(route));
    }
}

}  // namespace Velmora
