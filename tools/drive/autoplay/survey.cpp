/*
 * Builds a grid of squares that says what stands on each cell of the current floor, then finds the
 * quickest ways across it. The constructor lays its sources over one another: walkable cells,
 * bridges, props, things recorded but not yet spawned, buildings, live stones, and last the limits
 * of what the player has seen. `Routes` searches the finished grid from one square and charges
 * time for the stones and broken bridges it passes. Both are snapshots, so they have to be built
 * anew once the floor changes.
 */
#include "drive/autoplay/survey.h"

#include <queue>

#include "drive/autoplay/sight.h"
#include "ecs/entity_component.h"
#include "engine/navigation/navigation.h"
#include "engine/time.h"
#include "model/components/minecart_component.h"
#include "model/components/natural_resource_component.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/natural_resource_data.h"
#include "model/game_constants.h"
#include "model/grid/floor_grid.h"
#include "model/grid/floor_grid_settings.h"
#include "model/grid/floor_grid_utility.h"
#include "model/grid/proxy_cell.h"
#include "save/save_data_utility.h"

namespace Velmora::Auto {
namespace {

using Kind = Square::Kind;

/// A prop wider than this leaves no room to pass within its cell.
constexpr float widestPassableProp = 1;
/// Stopping and turning to a stone.
constexpr float secondsPerStop = 0.3f;
/// Less than a repair takes, since there is other work meanwhile.
constexpr float secondsPerBridge = 15;

Ref<NaturalResourceData> StoneDataOf(Ref<SceneObject> objectTemplate) {
    const auto records = objectTemplate ? objectTemplate->Get<EntityComponent>() : nullptr;
    const auto stone = records ? records->GetComponentRaw<NaturalResourceComponent>() : nullptr;
    return stone ? stone->naturalResourceData : nullptr;
}

/// What coal turns into on a cleared floor.
Ref<NaturalResourceData> ReplacementRock(const FloorGrid& grid) {
    const auto cell = std::ranges::find(grid.mainGrid, FixedIds::rockCell, &FloorGrid::Cell::id);
    return cell == grid.mainGrid.end() ? nullptr : StoneDataOf(cell->objectTemplate);
}

}  // namespace

// Needs at least one walkable cell. The upper corner is exclusive, so it lies two past the last
// cell to leave one for the rim: cells 0 to 9 give -1 to 11, which is 12 squares across.
Rect Survey::Extent(const FloorGrid& grid) {
    Vec2Int first = grid.walkableCells.at(0), last = first;
    for (const Vec2Int cell : grid.walkableCells) {
        first = glm::min(first, cell);
        last = glm::max(last, cell);
    }
    return {Vec2{first - 1}, Vec2{last + 2}};
}

Survey::Survey(const DrivenGame& game, const Sight* sight) {
    const FloorGrid& grid = *game.Hub().getCurrentFloorDefinition()->floorGrid;
    const Rect extent = Extent(grid);
    // `corner`, `width` and the size of `squares` must be set before the first `IndexOf`, which
    // computes with all three.
    corner = Vec2Int{extent.min};
    const Vec2Int size{extent.Size()};
    width = size.x;
    squares.resize(size.x * size.y);
    for (const Vec2Int cell : grid.walkableCells) squares[IndexOf(cell)].kind = Kind::Open;

    const auto saved = SaveDataUtility::GetCurrentFloor(&game.Store());
    AddBridges(grid, *saved);
    AddObjects(game, grid, *saved);
    if (!sight) return;
    // Comes last and replaces the whole square, so that yield, chest and stone go too and nothing
    // unseen leaks into a decision.
    for (int index = 0; index < Count(); ++index)
        if (!sight->HasSeen(CenterOf(index))) squares[index] = {.kind = Kind::Unseen};
}

int Survey::IndexOf(Vec2Int cell) const {
    const Vec2Int place = glm::clamp(cell - corner, Vec2Int{0}, Vec2Int{width, Count() / width} - 1);
    return place.y * width + place.x;
}

int Survey::IndexAt(Vec3 point) const {
    // Rows count up as z goes down. With cells 2 wide, the point (5, -3) gives floor(2.5) = 2 and
    // -floor(-1.5) = 2, so cell (2, 2).
    return IndexOf({FloorToInt(point.x / cellWidth), -FloorToInt(point.z / cellWidth)});
}

Vec3 Survey::CenterOf(int index) const { return FloorGridUtility::CellToWorld(CellOf(index), Vec3{cellWidth}); }

void Survey::AddBridges(const FloorGrid& grid, const FloorSaveData& saved) {
    const auto& bridges = grid.settings->bridgeSettings;
    for (const FloorGrid::Cell& cell : grid.surfaceGrid)
        if (cell.id == bridges.northID || cell.id == bridges.eastID || cell.id == bridges.southID ||
            cell.id == bridges.westID)
            squares[IndexOf(cell.pos)].kind = Kind::BrokenBridge;
    // A bridge without a record stays broken. Records only change squares that the surface grid
    // marked as bridges.
    for (const auto& record : saved.brokenBridges) {
        Kind& kind = squares[IndexOf(record->posID)].kind;
        // A bridge that is out of sight is finished when it spawns.
        const bool isDone = record->isRepairCompleted || record->finishTime <= Time::Now();
        if (kind == Kind::BrokenBridge) kind = isDone ? Kind::Open : Kind::BridgeUnderRepair;
    }
}

void Survey::AddObjects(const DrivenGame& game, const FloorGrid& grid, const FloorSaveData& saved) {
    // Indexed by square, and null where the save holds nothing about a stone.
    std::vector<const NaturalResourceSaveData*> records(squares.size());
    for (const auto& record : saved.naturalResources) records[IndexOf(record->posID)] = record.get();
    const Ref<NaturalResourceData> rock = saved.isClear ? ReplacementRock(grid) : nullptr;

    for (const FloorGrid::Cell& cell : grid.mainGrid)
        if (cell.blocks > widestPassableProp) squares[IndexOf(cell.pos)].kind = Kind::Closed;

    std::vector<int> buildings;
    for (const auto& proxy : game.Hub().getFloorMainProxyGrid()) {
        const int index = IndexOf(proxy->gridPos);
        Square& square = squares[index];
        if (!proxy->isSpawned) square.unspawned = proxy;
        square.hasChest = proxy->id == FixedIds::chestCell && proxy->objectTemplate &&
                          std::ranges::count(saved.openedChestIDs, proxy->gridPos) == 0;

        Ref<NaturalResourceData> data = StoneDataOf(proxy->objectTemplate);
        if (!data) {
            if (proxy->spawnedObject && proxy->spawnedObject->Get<EntityComponent>()) buildings.push_back(index);
            continue;
        }
        // Overrules a prop's `Closed` from the loop above. A spawned stone is left open here, and
        // its live component fills in the rest at the end.
        square.kind = Kind::Open;
        if (proxy->isSpawned) continue;
        const NaturalResourceSaveData* record = records[index];
        // Without a record the stone is whole. This is taken before coal is swapped for rock, and
        // `AddStone` then clamps it to the rock's own durability.
        const int durability = record ? record->currentDurability : data->durability;
        if (rock && data->dropItemAttribute->dropItemType == DropItemType::Coal) data = rock;
        AddStone(index, *data, durability);
        // Must follow `AddStone`, which overwrites `pieces`. Even a stone dug out completely can
        // thus have pieces left to fetch.
        if (record) square.pieces += record->unpickedDropCount;
    }

    game.Entities().Foreach<MinecartGroup>(
        [&](MinecartGroup& cart) { buildings.push_back(IndexAt(cart.entity->transform->Position())); });
    for (const int building : buildings) CloseBuiltOver(building);

    // Live stones come last because their state is newer than the save's, and because this
    // restores a stone's square that `CloseBuiltOver` has just closed.
    game.Entities().Foreach<NaturalResourceGroup>([&](NaturalResourceGroup& group) {
        const int index = IndexOf(group.data1->id);
        AddStone(index, *group.data1->naturalResourceData, group.data1->durability);
        squares[index].stone = group.data1;
    });
}

// With no durability left the square is open but keeps its yield, which also keeps
// `CloseBuiltOver` from closing it.
void Survey::AddStone(int index, const NaturalResourceData& data, int durability) {
    Square& square = squares[index];
    square.durability = std::clamp(durability, 0, data.durability);
    square.kind = square.durability > 0 ? Kind::Stone : Kind::Open;
    square.yield = data.dropItemAttribute;
    // Rounded up, so a started piece counts in full: a ratio of 0.25 with 10 drops gives 3.
    square.pieces = CeilToInt(data.HealthRatio(square.durability) * static_cast<float>(data.resourceDropCount));
}

/// Buildings have shapes of their own, which only the navigation mesh knows.
void Survey::CloseBuiltOver(int index) {
    // Checks the building's square and its eight neighbours. The search radius of 0.8 is less than
    // half a cell, so ground in the next square cannot make this one pass.
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            const int near = IndexOf(CellOf(index) + Vec2Int{x, y});
            if (squares[near].kind == Kind::Open && !squares[near].yield &&
                !Navigation::SamplePosition(CenterOf(near), cellWidth * 0.4f))
                squares[near].kind = Kind::Closed;
        }
}

// Hits are whole: durability 25 at 10 damage takes 3 hits, and at 0.5 seconds each that is 0.3 +
// 1.5 = 1.8 seconds.
float Pace::SecondsToBreak(int durability) const {
    return secondsPerStop + std::ceil(static_cast<float>(durability) / damagePerHit) * secondsPerHit;
}

// Dijkstra's algorithm over the eight neighbours, with seconds as the cost.
Routes::Routes(const Survey& survey, int start, const Pace& pace) : ways(survey.squares.size()) {
    const auto isOpen = [&](int index) { return survey.squares[index].kind == Kind::Open; };
    const float stepSeconds = Survey::cellWidth / pace.unitsPerSecond;
    std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> frontier;
    // The start is its own predecessor, which is how `FollowWay` recognises the end when it walks
    // the chain back.
    ways[start] = {.seconds = 0, .previous = start};
    frontier.emplace(0, start);

    while (!frontier.empty()) {
        auto [seconds, index] = frontier.top();
        frontier.pop();
        // A quicker way was found after this entry was queued.
        if (seconds > ways[index].seconds) continue;
        int obstacle = ways[index].obstacle;
        if (const Square& square = survey.squares[index]; index != start && square.kind != Kind::Open) {
            // Such a square keeps the way that leads up to it but is not passed through. `Reaches`
            // is therefore true for a wall beside open ground, and a cart or pad standing there
            // can still be walked up to.
            if (square.kind == Kind::Closed || square.kind == Kind::BridgeUnderRepair || square.kind == Kind::Unseen)
                continue;
            // Charged on leaving the square, not on entering it, so that `Way::seconds` excludes
            // the square's own stone or bridge.
            seconds += square.kind == Kind::Stone ? pace.SecondsToBreak(square.durability) : secondsPerBridge;
            if (obstacle < 0) obstacle = index;
        }
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x) {
                const int next = index + y * survey.width + x;
                // Only the index is checked, not the column. The closed rim keeps ways from
                // running off one row's end into the next.
                if (next < 0 || next >= survey.Count()) continue;
                const bool isDiagonal = x != 0 && y != 0;
                // A diagonal step needs its target and both squares beside it open, or the player
                // would cut a corner through a wall or stone.
                if (isDiagonal && !(isOpen(next) && isOpen(index + x) && isOpen(next - x))) continue;
                const float arrival = seconds + stepSeconds * (isDiagonal ? 1.414f : 1);
                if (arrival >= ways[next].seconds) continue;
                ways[next] = {arrival, index, obstacle};
                frontier.emplace(arrival, next);
            }
    }
}

}  // namespace Velmora::Auto
