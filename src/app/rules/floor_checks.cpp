#include <algorithm>
#include <set>

#include "app/rules/rule_checks.h"
#include "app/rules/templates.h"
#include "model/components/collection_components.h"
#include "model/components/gate_components.h"
#include "model/components/minion_increase_area_component.h"
#include "model/components/minion_spawner_component.h"
#include "model/components/natural_resource_component.h"
#include "model/components/release_point.h"
#include "model/components/reward_miner_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/natural_resource_data.h"
#include "model/game_constants.h"
#include "model/grid/floor_grid.h"
#include "model/grid/floor_grid_settings.h"
#include "model/grid/map_legend.h"
#include "model/resources_data.h"

namespace Velmora {
namespace {

using Cell = FloorGrid::Cell;

constexpr float cellWidth = 2;
/// A prop that is wider than this leaves no way past it in its cell.
constexpr float widestPassableProp = 1;
/// How far from the player's start cells exist in the first frame.
constexpr int campColumns = 8, campRowsAbove = 17, campRowsBelow = 12;
/// How far the camera sees on the tallest screen.
constexpr int cellsSeenAhead = 14, cellsSeenBehind = 9, cellsSeenAside = 5;

Ref<NaturalResourceData> StoneIn(const Cell& cell) {
    const auto stone = RecordOn<NaturalResourceComponent>(cell.objectTemplate);
    return stone ? stone->naturalResourceData : nullptr;
}

/// Where the player can get to: through stones and over bridges, but not through props.
class Reach {
public:
    Reach(const FloorGrid& grid, Vec2Int start) {
        std::set<std::pair<int, int>> open;
        for (const Vec2Int cell : grid.walkableCells) open.emplace(cell.x, cell.y);
        for (const Cell& cell : grid.mainGrid)
            if (cell.blocks > widestPassableProp && !StoneIn(cell)) open.erase({cell.pos.x, cell.pos.y});
        for (std::vector<Vec2Int> pending{start}; !pending.empty();) {
            const Vec2Int cell = pending.back();
            pending.pop_back();
            if (!open.erase({cell.x, cell.y})) continue;
            reached.emplace(cell.x, cell.y);
            for (const Vec2Int step : {Vec2Int{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) pending.push_back(cell + step);
        }
    }

    bool Has(Vec2Int cell) const { return reached.contains({cell.x, cell.y}); }

private:
    std::set<std::pair<int, int>> reached;
};

const Cell* OnlyCell(const FloorGrid& grid, const std::string& id, const Findings& findings) {
    const auto count = std::ranges::count(grid.mainGrid, id, &Cell::id);
    if (!findings.Require(count == 1, "needs exactly one \"{}\" cell, and has {}", id, count)) return nullptr;
    return &*std::ranges::find(grid.mainGrid, id, &Cell::id);
}

void CheckCamp(const FloorGrid& grid, const CampaignRules& rules, Vec2Int start, const Reach& reach,
               const Findings& findings) {
    for (const std::string& id : rules.campIDs) {
        const Cell* building = OnlyCell(grid, id, findings);
        if (!building) continue;
        const Vec2Int offset = building->pos - start;
        findings.Require(std::abs(offset.x) <= campColumns && offset.y >= -campRowsAbove && offset.y <= campRowsBelow,
                         "the \"{}\" is too far from the player's start", id);
        findings.Require(reach.Has(building->pos + Vec2Int{0, 1}), "the pad below the \"{}\" cannot be reached", id);
    }
    const auto hasOpenGate = [&](const Cell& cell) {
        const auto gate = RecordOn<NextFloorCanvasComponent>(cell.objectTemplate);
        if (!gate || !gate->canvasParent) return false;
        const Vec3 offset = gate->canvasParent->LocalPosition() / cellWidth;
        return reach.Has(cell.pos + Vec2Int{std::lround(offset.x), std::lround(-offset.z)});
    };
    findings.Require(std::ranges::any_of(grid.mainGrid, hasOpenGate), "the gate cannot be reached");
}

template <class Record>
bool Holds(const Cell& cell) {
    return static_cast<bool>(RecordOn<Record>(cell.objectTemplate));
}

void CheckBuildings(const std::vector<Cell>& cells, const Findings& findings) {
    findings.Require(std::ranges::any_of(cells, Holds<CoalReleasePointComponent>), "needs a coal release point");
    findings.Require(std::ranges::any_of(cells, Holds<ResourceStorageSpaceComponent>), "needs a storage space");
    const auto isMisnamedChest = [](const Cell& cell) {
        return Holds<TreasureChestComponent>(cell) && cell.id != FixedIds::chestCell;
    };
    findings.Require(std::ranges::none_of(cells, isMisnamedChest), "a chest's cell needs the id \"{}\"",
                     FixedIds::chestCell);
    const auto isWhole = [](const Cell& cell) {
        return Holds<MinionSpawnerComponent>(cell) == Holds<MinionIncreaseAreaComponent>(cell);
    };
    findings.Require(
        std::ranges::count_if(cells, Holds<MinionSpawnerComponent>) == 1 && std::ranges::all_of(cells, isWhole),
        "needs exactly one miners' house, in one entity with its hiring area");
}

void CheckScenery(const MapLegend& legend, const Findings& findings) {
    findings.Require(legend.sceneryAhead >= cellsSeenAhead && legend.sceneryBehind >= cellsSeenBehind &&
                         legend.sceneryAside >= cellsSeenAside,
                     "its scenery must reach {} cells ahead, {} behind and {} aside", cellsSeenAhead, cellsSeenBehind,
                     cellsSeenAside);
}

void CheckStones(const FloorDefinition& floor, const CampaignRules& rules, const Reach& reach,
                 const Findings& findings) {
    int fuel = 0;
    bool hasFirstOre = false;
    std::set<std::string> unlisted;
    for (const Cell& cell : floor.floorGrid->mainGrid) {
        const Ref<NaturalResourceData> stone = StoneIn(cell);
        const Ref<DropItemAttribute> drop = stone ? stone->dropItemAttribute : nullptr;
        if (!drop) continue;
        if (std::ranges::count(rules.resourcesData->dropItemAttributes, drop) == 0) unlisted.insert(drop->id);
        hasFirstOre |= cell.id == FixedIds::rockCell && drop->dropItemType == DropItemType::RareOre;
        if (drop->dropItemType == DropItemType::Coal && reach.Has(cell.pos))
            fuel += stone->resourceDropCount * drop->price;
    }
    for (const std::string& id : unlisted) findings.Require(false, "its drop \"{}\" is not in dropItemAttributes", id);
    findings.Require(hasFirstOre, "needs a \"{}\" cell that drops ore", FixedIds::rockCell);
    findings.Require(floor.coalNorma > 0, "needs a coal quota");
    findings.Require(static_cast<float>(fuel) >= rules.coalMargin * static_cast<float>(floor.coalNorma),
                     "the coal within reach gives {}, less than {} times the quota of {}", fuel, rules.coalMargin,
                     floor.coalNorma);
}

}  // namespace

void CheckFloorLayout(const FloorDefinition& floor, const CampaignRules& rules, const Findings& findings) {
    if (!findings.Require(floor.floorGrid && floor.floorGrid->settings, "needs a floorGrid with settings")) return;
    const FloorGrid& grid = *floor.floorGrid;
    CheckRoutes(grid, findings);
    if (grid.legend) CheckScenery(*grid.legend, findings);
    const Cell* player = OnlyCell(grid, grid.settings->playerID.id, findings);
    if (!player) return;
    const Reach reach(grid, player->pos);
    CheckCamp(grid, rules, player->pos, reach, findings);
    CheckBuildings(grid.mainGrid, findings);
    CheckStones(floor, rules, reach, findings);
    for (const Cell& cell : grid.mainGrid)
        if (cell.id == FixedIds::chestCell || Holds<RewardMinerComponent>(cell))
            findings.Require(reach.Has(cell.pos), "the {} at column {}, row {} cannot be reached", cell.id, cell.pos.x,
                             cell.pos.y);
}

}  // namespace Velmora
