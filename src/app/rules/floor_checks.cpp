/*
 * Checks that one floor of a group can be played through as it is laid out, and hands what is
 * wrong to Findings. CheckFloorLayout is the entry: it first runs the tests that need no start
 * cell, then finds the player and the camp, turns the camp's colliders into covered cells and
 * floods outwards from the start. The resulting Reach is shared by the tests of the camp, the
 * stones, the ore's value and the rewards. Missing settings or a player's cell that is not unique
 * end the run early, because the later steps build on them.
 */
#include <algorithm>
#include <set>

#include "app/rules/rule_checks.h"
#include "app/rules/templates.h"
#include "engine/physics/collider.h"
#include "model/components/collection_components.h"
#include "model/components/gate_components.h"
#include "model/components/minion_increase_area_component.h"
#include "model/components/minion_spawner_component.h"
#include "model/components/natural_resource_component.h"
#include "model/components/release_point.h"
#include "model/components/reward_miner_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "model/definitions/natural_resource_data.h"
#include "model/game_constants.h"
#include "model/grid/floor_grid.h"
#include "model/grid/floor_grid_settings.h"
#include "model/grid/map_legend.h"
#include "model/resources_data.h"

namespace Velmora {
namespace {

using Cell = FloorGrid::Cell;

// The side of a square cell in world units. Positions are divided by it to get columns and rows.
constexpr float cellWidth = 2;
/// A prop that is wider than this leaves no way past it in its cell.
constexpr float widestPassableProp = 1;
/// How far from the player's start cells exist in the first frame.
constexpr int campColumns = 8, campRowsAbove = 17, campRowsBelow = 12;
/// How far the camera sees on the tallest screen.
constexpr int cellsSeenAhead = 14, cellsSeenBehind = 9, cellsSeenAside = 5;

// Null in two cases: the template has no natural resource, or it has one whose data is unset.
// Callers treat both as no stone.
Ref<NaturalResourceData> StoneIn(const Cell& cell) {
    const auto stone = RecordOn<NaturalResourceComponent>(cell.objectTemplate);
    return stone ? stone->naturalResourceData : nullptr;
}

/// The cell that holds a point of a spawned template, given as an offset from the template's own cell. Spawning puts
/// the root at the cell's centre and resets its rotation.
Vec2Int CellOffset(Vec3 offset) {
    // Adding half a width puts the cell's centre at the origin: x from -1 to just under 1 is
    // column 0, and x = 1.5 gives floor(2.5 / 2) = 1. Rows grow towards -z, so z = -1.5 gives row
    // 1, the one below. Rounding down matters left of the cell, where truncation would turn x =
    // -1.5 into column 0 instead of -1.
    return {FloorToInt((offset.x + cellWidth / 2) / cellWidth), FloorToInt((cellWidth / 2 - offset.z) / cellWidth)};
}

/// The cells that a building's solid colliders stand on, as offsets from its own, and the cell that it is used from:
/// the one below them in its own column.
struct Footprint {
    std::vector<Vec2Int> cells;
    // A building without solid colliders keeps this default, one row below its own cell. The
    // column stays 0 however wide the building is.
    Vec2Int useSide{0, 1};

    explicit Footprint(Ref<SceneObject> building) {
        if (!building) return;
        // A collider that merely touches the edge of a cell leaves it free.
        constexpr float slack = 0.05f;
        const Vec3 root = building->Position();
        for (const Ref<Collider>& collider : building->GetAllInChildren<Collider>(true)) {
            if (collider->IsTrigger() || !IsLive(*collider)) continue;
            const ColliderBounds bounds = collider->Bounds();
            // The first row lies at the largest z and the last at the smallest. A collider over x
            // from -1 to 3 and z from -3 to 1 covers columns 0 to 1 and rows 0 to 1. Without the
            // slack, its edge at x = 3 would fall into column 2.
            const Vec2Int first = CellOffset(Vec3{bounds.Min().x + slack, 0, bounds.Max().z - slack} - root);
            const Vec2Int last = CellOffset(Vec3{bounds.Max().x - slack, 0, bounds.Min().z + slack} - root);
            for (int column = first.x; column <= last.x; ++column)
                for (int row = first.y; row <= last.y; ++row)
                    if (std::ranges::count(cells, Vec2Int{column, row}) == 0) cells.push_back({column, row});
            // The lowest row of all the colliders decides: one that ends in row 1 moves the use
            // cell to row 2. The maximum keeps the default for a collider that ends above the
            // building's own cell.
            useSide.y = std::max(useSide.y, last.y + 1);
        }
    }
};

using CellSet = std::set<std::pair<int, int>>;

/// The walkable cells that no prop fills. Those under stones are among them, as stones can be broken.
CellSet OpenCells(const FloorGrid& grid) {
    CellSet open;
    for (const Vec2Int cell : grid.walkableCells) open.emplace(cell.x, cell.y);
    // A width of exactly 1 still leaves the cell open. Erasing a cell that was not walkable in the
    // first place does nothing.
    for (const Cell& cell : grid.mainGrid)
        if (cell.blocks > widestPassableProp && !StoneIn(cell)) open.erase({cell.pos.x, cell.pos.y});
    return open;
}

/// Where the player can get to: through stones and over bridges, but not through props or the cells that buildings
/// cover.
class Reach {
public:
    // Floods from the start in four directions, so cells that touch only at a corner are not
    // joined. If the start is not open, or a building covers it, nothing is reached and the tests
    // that ask for a reachable cell fail.
    Reach(const FloorGrid& grid, Vec2Int start, const std::vector<Vec2Int>& covered) {
        CellSet open = OpenCells(grid);
        for (const Vec2Int cell : covered) open.erase({cell.x, cell.y});
        for (std::vector<Vec2Int> pending{start}; !pending.empty();) {
            const Vec2Int cell = pending.back();
            pending.pop_back();
            // Erasing doubles as the visited mark. It returns 0 for a cell that is closed, off the
            // grid or already taken, so a cell pushed by several neighbours is expanded once and
            // the loop comes to an end.
            if (!open.erase({cell.x, cell.y})) continue;
            reached.emplace(cell.x, cell.y);
            for (const Vec2Int step : {Vec2Int{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) pending.push_back(cell + step);
        }
    }

    bool Has(Vec2Int cell) const { return reached.contains({cell.x, cell.y}); }

private:
    CellSet reached;
};

// The result points into grid.mainGrid, so it holds only as long as that vector is left unchanged.
// No match and a duplicate are both reported and give null, since neither tells which cell is
// meant.
const Cell* OnlyCell(const FloorGrid& grid, const std::string& id, const Findings& findings) {
    const auto count = std::ranges::count(grid.mainGrid, id, &Cell::id);
    if (!findings.Require(count == 1, "needs exactly one \"{}\" cell, and has {}", id, count)) return nullptr;
    return &*std::ranges::find(grid.mainGrid, id, &Cell::id);
}

/// The camp's buildings that the floor has once each.
std::vector<const Cell*> CampOf(const FloorGrid& grid, const CampaignRules& rules, const Findings& findings) {
    std::vector<const Cell*> camp;
    // A building that is absent or doubled has been reported by OnlyCell and is left out here. The
    // list therefore holds no null, and the later tests go on with the rest.
    for (const std::string& id : rules.campIDs)
        if (const Cell* building = OnlyCell(grid, id, findings)) camp.push_back(building);
    return camp;
}

/// The cells that the camp's buildings cover, and where each may cover at most.
std::vector<Vec2Int> CoveredBy(const std::vector<const Cell*>& camp, const Findings& findings) {
    std::vector<Vec2Int> covered;
    for (const Cell* building : camp) {
        // A building without a template has an empty footprint, which covers nothing and passes
        // the test below.
        const Footprint footprint(building->objectTemplate);
        const auto isAround = [](Vec2Int offset) { return std::abs(offset.x) <= 1 && std::abs(offset.y) <= 1; };
        findings.Require(std::ranges::all_of(footprint.cells, isAround),
                         "the \"{}\" covers more than the eight cells around its own", building->id);
        // Cells that lie too far out are added even after the finding, so the flood still goes
        // around the building as it stands.
        for (const Vec2Int offset : footprint.cells) covered.push_back(building->pos + offset);
    }
    return covered;
}

// `reach` must have been built with this camp's cells covered. Otherwise a pad that lies under a
// neighbouring building would count as reachable.
void CheckCamp(const std::vector<const Cell*>& camp, const FloorGrid& grid, Vec2Int start, const Reach& reach,
               const Findings& findings) {
    for (const Cell* building : camp) {
        // A negative y lies above the start. 17 rows up and 12 rows down are still accepted, 18
        // and 13 are not.
        const Vec2Int offset = building->pos - start;
        findings.Require(std::abs(offset.x) <= campColumns && offset.y >= -campRowsAbove && offset.y <= campRowsBelow,
                         "the \"{}\" is too far from the player's start", building->id);
        // For a building in row 10 whose colliders cover rows 10 and 11, the use side is {0, 2},
        // so the pad is looked for in row 12.
        findings.Require(reach.Has(building->pos + Footprint(building->objectTemplate).useSide),
                         "the pad below the \"{}\" cannot be reached", building->id);
    }
    // A gate is judged at the cell of its canvas, not at its own. The local position is rounded to
    // whole cells, with z negated because rows run towards -z: x = 2, z = -4 means one column
    // right and two rows down. One gate that can be reached is enough.
    const auto hasOpenGate = [&](const Cell& cell) {
        const auto gate = RecordOn<NextFloorCanvasComponent>(cell.objectTemplate);
        if (!gate || !gate->canvasParent) return false;
        const Vec3 offset = gate->canvasParent->LocalPosition() / cellWidth;
        return reach.Has(cell.pos + Vec2Int{std::lround(offset.x), std::lround(-offset.z)});
    };
    findings.Require(std::ranges::any_of(grid.mainGrid, hasOpenGate), "the gate cannot be reached");
}

// Turns a record lookup into a yes or no for a cell, so that it can be passed by name to the range
// algorithms.
template <class Record>
bool Holds(const Cell& cell) {
    return static_cast<bool>(RecordOn<Record>(cell.objectTemplate));
}

void CheckBuildings(const std::vector<Cell>& cells, const Findings& findings) {
    findings.Require(std::ranges::any_of(cells, Holds<CoalReleasePointComponent>), "needs a coal release point");
    findings.Require(std::ranges::any_of(cells, Holds<ResourceStorageSpaceComponent>), "needs a storage space");
    // CheckFloorLayout finds chests by this id when it tests whether they can be reached, so a
    // chest under another id would escape that test.
    const auto isMisnamedChest = [](const Cell& cell) {
        return Holds<TreasureChestComponent>(cell) && cell.id != FixedIds::chestCell;
    };
    findings.Require(std::ranges::none_of(cells, isMisnamedChest), "a chest's cell needs the id \"{}\"",
                     FixedIds::chestCell);
    // True for a cell with both parts and for a cell with neither. Together with the count of one
    // spawner, this also proves that there is one hiring area and that it sits in the same
    // template.
    const auto isWhole = [](const Cell& cell) {
        return Holds<MinionSpawnerComponent>(cell) == Holds<MinionIncreaseAreaComponent>(cell);
    };
    findings.Require(
        std::ranges::count_if(cells, Holds<MinionSpawnerComponent>) == 1 && std::ranges::all_of(cells, isWhole),
        "needs exactly one miners' house, in one entity with its hiring area");
}

void CheckScenery(const MapLegend& legend, const Findings& findings) {
    // The limits are inclusive and judged together, so a single finding lists all three whichever
    // of them falls short.
    findings.Require(legend.sceneryAhead >= cellsSeenAhead && legend.sceneryBehind >= cellsSeenBehind &&
                         legend.sceneryAside >= cellsSeenAside,
                     "its scenery must reach {} cells ahead, {} behind and {} aside", cellsSeenAhead, cellsSeenBehind,
                     cellsSeenAside);
}

/// Miners work a stone from those of its assign points that they can walk to, so each stone needs one on the ground of
/// an open cell.
void CheckAssignPoints(const FloorGrid& grid, const Findings& findings) {
    constexpr float highestGround = 0.1f;
    // Only openness is asked for here, not the player's reach, and the cells under the camp's
    // buildings stay in the set.
    const CellSet open = OpenCells(grid);
    std::set<std::string> offTheGround;
    for (const Cell& cell : grid.mainGrid) {
        const auto stone = RecordOn<NaturalResourceComponent>(cell.objectTemplate);
        if (!stone || !stone->assignPointRoot) continue;
        const SceneObject& root = *cell.objectTemplate;
        bool canBeWorked = false;
        for (const SceneObject* point : stone->assignPointRoot->Children()) {
            // Undoes the template's own turn, because the spawned root stands unrotated. With a
            // root turned by 180 degrees, the points would otherwise be looked for on the opposite
            // side of the stone.
            const Vec3 offset = glm::inverse(root.LocalRotation()) * (point->Position() - root.Position());
            const Vec2Int at = cell.pos + CellOffset(offset);
            // Gathered by name instead of reported on the spot, so that a bad point is named once
            // however many cells share its template.
            if (std::abs(offset.y) > highestGround) offTheGround.insert(root.name + "/" + point->name);
            canBeWorked |= open.contains({at.x, at.y}) && std::abs(offset.y) <= highestGround;
        }
        findings.Require(canBeWorked, "no assign point of the \"{}\" at column {}, row {} is on walkable ground",
                         cell.id, cell.pos.x, cell.pos.y);
    }
    for (const std::string& point : offTheGround)
        findings.Require(false, "the assign point \"{}\" must stand on the ground", point);
}

/// The coins that the ore within reach sells for, once each stone.
int64_t OreValue(const FloorGrid& grid, const Reach& reach) {
    // The sum has 64 bits, and the count is widened before it is multiplied, so a large product
    // does not overflow an int. A stone that drops 3 pieces at a price of 20 adds 60.
    int64_t coins = 0;
    for (const Cell& cell : grid.mainGrid) {
        const Ref<NaturalResourceData> stone = StoneIn(cell);
        const Ref<DropItemAttribute> drop = stone ? stone->dropItemAttribute : nullptr;
        if (drop && drop->dropItemType == DropItemType::RareOre && reach.Has(cell.pos))
            coins += int64_t{stone->resourceDropCount} * drop->price;
    }
    return coins;
}

void CheckUpgradesPaid(const FloorGroup& group, int floorIndex, const Reach& reach, const Findings& findings) {
    const FloorGrid& grid = *group.floors[floorIndex]->floorGrid;
    // Takes the first hiring area, as CheckBuildings reports any further one. Without one the
    // upgrade type is null, and CoinsForUpgrades leaves hiring out of the price.
    const auto tent = std::ranges::find_if(grid.mainGrid, Holds<MinionIncreaseAreaComponent>);
    const auto hiring =
        tent == grid.mainGrid.end() ? nullptr : RecordOn<MinionIncreaseAreaComponent>(tent->objectTemplate);
    const int64_t price = CoinsForUpgrades(group, floorIndex, hiring ? hiring->minionCountUpgradeType : nullptr);
    const int64_t ore = OreValue(grid, reach);
    findings.Require(ore >= price, "the ore within reach sells for {}, less than the {} that its upgrades cost", ore,
                     price);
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
        // Collected by id in a set, so a drop that many stones share is reported once.
        if (std::ranges::count(rules.resourcesData->dropItemAttributes, drop) == 0) unlisted.insert(drop->id);
        // The id and the ore must come together on one cell. Whether the player can get there is
        // not part of this test.
        hasFirstOre |= cell.id == FixedIds::rockCell && drop->dropItemType == DropItemType::RareOre;
        // For coal, the price serves as the fuel in one piece: 4 pieces at 5 add 20.
        if (drop->dropItemType == DropItemType::Coal && reach.Has(cell.pos))
            fuel += stone->resourceDropCount * drop->price;
    }
    for (const std::string& id : unlisted) findings.Require(false, "its drop \"{}\" is not in dropItemAttributes", id);
    findings.Require(hasFirstOre, "needs a \"{}\" cell that drops ore", FixedIds::rockCell);
    findings.Require(floor.coalNorma > 0, "needs a coal quota");
    // With a quota of 100 and a margin of 1.5, a fuel of 150 passes and 149 does not. A quota of 0
    // would ask for nothing here, hence the separate test above.
    findings.Require(static_cast<float>(fuel) >= rules.coalMargin * static_cast<float>(floor.coalNorma),
                     "the coal within reach gives {}, less than {} times the quota of {}", fuel, rules.coalMargin,
                     floor.coalNorma);
}

}  // namespace

// `floorIndex` must be a valid index into the group's floors, as it is used unchecked. The whole
// group is passed because the price of upgrades depends on the earlier floors.
void CheckFloorLayout(const FloorGroup& group, int floorIndex, const CampaignRules& rules, const Findings& findings) {
    const FloorDefinition& floor = *group.floors[floorIndex];
    // Has to come first: the route and bridge checks read the settings without testing them, and
    // the player's id is taken from there too.
    if (!findings.Require(floor.floorGrid && floor.floorGrid->settings, "needs a floorGrid with settings")) return;
    const FloorGrid& grid = *floor.floorGrid;
    CheckRoutes(grid, findings);
    CheckBridgeCells(grid, findings);
    if (grid.legend) CheckScenery(*grid.legend, findings);
    const Cell* player = OnlyCell(grid, grid.settings->playerID.id, findings);
    if (!player) return;
    const std::vector<const Cell*> camp = CampOf(grid, rules, findings);
    // The covered cells must be known before the flood starts, or it would walk straight through
    // the buildings.
    const Reach reach(grid, player->pos, CoveredBy(camp, findings));
    CheckCamp(camp, grid, player->pos, reach, findings);
    CheckBuildings(grid.mainGrid, findings);
    CheckStones(floor, rules, reach, findings);
    CheckAssignPoints(grid, findings);
    CheckUpgradesPaid(group, floorIndex, reach, findings);
    for (const Cell& cell : grid.mainGrid)
        if (cell.id == FixedIds::chestCell || Holds<RewardMinerComponent>(cell))
            findings.Require(reach.Has(cell.pos), "the {} at column {}, row {} cannot be reached", cell.id, cell.pos.x,
                             cell.pos.y);
}

}  // namespace Velmora
