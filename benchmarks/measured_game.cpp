/*
 * Readies a driven game for measuring by changing its options and store, then booting it again.
 * The steps build on one another: the late floor first, its quadrupled map if wanted, and the
 * spawning of cells last, since that acts on the running game. Play goes through the driver's
 * script language and turns a failed script into an exception.
 */
#include "measured_game.h"

#include <sstream>

#include "app/game_main.h"
#include "drive/script.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "model/economy/upgrade_type.h"
#include "model/grid/character_map.h"
#include "model/grid/floor_grid.h"
#include "model/grid/floor_grid_generator_component.h"
#include "save/save_data_utility.h"

namespace Velmora {
namespace {

/// The player, the camp and the routes, which the copies go without.
constexpr std::string_view uncopiedSymbols = "PDLUTMXS=G";

// The size is the farthest mark plus 2, which leaves an empty cell between copies. With the
// farthest mark at (9, 4) the size is (11, 6), so its copy beside lands on cell (20, 4), at
// character 40 of row 4, as a cell is two characters wide. The original's quarter stays blank in
// these rows, since its own text goes in front.
std::string Quadrupled(const CharacterMap& map) {
    const std::vector<CharacterMap::Mark> marks = map.Marks();
    Vec2Int size{0};
    for (const auto& mark : marks) size = glm::max(size, mark.cell + 2);
    std::vector<std::string> rows(size.y * 2, std::string(size.x * 4, ' '));
    for (const auto& mark : marks) {
        for (Vec2Int copy : {Vec2Int{1, 0}, Vec2Int{0, 1}, Vec2Int{1, 1}}) {
            const Vec2Int cell = mark.cell + copy * size;
            rows[cell.y][cell.x * 2] = uncopiedSymbols.find(mark.symbol) == std::string_view::npos ? mark.symbol : '.';
        }
    }
    return fmt::format("{}\n--\n{}\n", map.text, fmt::join(rows, "\n"));
}

}  // namespace

// The folder is the first base, so its path exists before the driven game is given it, and it
// outlives that game.
MeasuredGame::MeasuredGame() : DrivenGame({.dataFolder = path, .timesProcessor = true}) {}

void MeasuredGame::StartOnLateFloor() {
    Boot();
    WaitUntilReady();
    const auto cellCount = [](Ref<FloorDefinition> floor) { return floor->floorGrid->walkableCells.size(); };
    const Ref<FloorDefinition> late = std::ranges::max(AllFloors(), {}, cellCount);
    options.overrides.push_back(
        {"quota.json",
         fmt::format(R"({{"{}": {{"type": "FloorDefinition", "coalNorma": 1000000}}}})", late->assetName)});
    // Neither such a quota nor a quadrupled floor would pass the campaign's checks.
    options.overrides.push_back(
        {"unchecked.json", R"({"CampaignRules": {"type": "CampaignRules", "floorGroups": []}})"});
    // The level limits and records used below are those of the current floor, so the change comes
    // first.
    ChangeFloor(late->id);

    const int floorIndex = Hub().getCurrentFloorIndex();
    for (const char* id : {"PlayerPickaxe", "PlayerCapacity", "MinerPickaxe"}) {
        const auto status = Stat().FindUpgrade(id);
        // With a limit of 12 and 4 levels a floor, upgrading stops at level 8.
        while (status->level < status->maxLevelAtThisFloor - status->upgradeType->countPerFloor)
            status->Upgrade(SaveDataUtility::GetCurrentFloorGroup(&Store())->upgrades, floorIndex);
    }
    SaveDataUtility::GetCurrentFloor(&Store())->minerCount = Stat().FindUpgrade("MinerCount")->maxLevelAtThisFloor;
    Boot();
    WaitUntilReady();
}

void MeasuredGame::QuadrupleFloor() {
    const CharacterMap& map = *Floor()->floorGrid->map;
    options.overrides.push_back({map.assetName + ".map", Quadrupled(map)});
    Boot();
    WaitUntilReady();
}

void MeasuredGame::ChangeFloor(const std::string& floorID) {
    Hub().onChangeFloor(floorID);
    WaitUntilReady();
}

void MeasuredGame::SpawnEveryCell() {
    constexpr float everywhere = 1e6f;
    const auto generator = Find("FloorGridGeneratorComponent").at(0)->GetComponent<FloorGridGeneratorComponent>();
    // The wide ranges last only for the short wait below; the old ones are kept to be put back, so
    // that later play generates cells as usual.
    const auto rangeX = std::exchange(generator->generateRangeX, {-everywhere, everywhere});
    const auto rangeZ = std::exchange(generator->generateRangeZ, {-everywhere, everywhere});
    generator->lastGeneratePos = Vec3{everywhere};
    Wait(2);
    generator->generateRangeX = rangeX;
    generator->generateRangeZ = rangeZ;
}

void MeasuredGame::Play(int seconds, const std::string& goal) {
    std::istringstream script(fmt::format("auto {} {}", seconds, goal));
    std::ostringstream answer;
    if (!RunScript(*this, script, answer)) throw DriveError(answer.str());
}

Ref<FloorDefinition> MeasuredGame::Floor() const { return Hub().getCurrentFloorDefinition(); }

std::vector<Ref<FloorDefinition>> MeasuredGame::AllFloors() const {
    std::vector<Ref<FloorDefinition>> floors;
    for (const Ref<FloorGroup>& group : Main().floorGroups)
        floors.insert(floors.end(), group->floors.begin(), group->floors.end());
    return floors;
}

}  // namespace Velmora
