/*
 * Turns a test's setup into a running game, and offers ways to steer and read it. The setup
 * becomes a list of content overrides laid over the game's own files, and the data folder is made
 * before the game that saves into it. Booting then waits until the game is ready, so a test can
 * act at once.
 */
#include "support/playtest.h"

#include <fmt/ranges.h>

#include <filesystem>

#include "app/game_main.h"
#include "drive/walker.h"
#include "model/grid/floor_grid_utility.h"
#include "save/save_data_utility.h"

namespace Velmora {
namespace {

DriveOptions OptionsFor(const PlaytestSetup& setup, const std::string& dataFolder) {
    DriveOptions options{.dataFolder = dataFolder,
                         .overrides = setup.files,
                         .size = setup.size,
                         .seed = setup.seed,
                         .clock = setup.clock,
                         .files = setup.fileSystem};
    // Each call adds a further override of the same floor that names only the given fields, so the
    // changes below can be made independently.
    const auto changeFirstFloor = [&](const std::string& fields) {
        options.overrides.push_back({"floor.json", R"({"quarry_01": {"type": "FloorDefinition", )" + fields + "}}"});
    };
    if (!setup.floor.empty()) {
        options.overrides.push_back({"quarry_01.map", fmt::to_string(fmt::join(setup.floor, "\n"))});
        changeFirstFloor(R"("giftThreshold": {"gifts": []})");
        if (!setup.quests)
            changeFirstFloor(R"("floorQuestImplementations": null, "nextLevelFloorQuestImplementations": null)");
    }
    // A quota of 0 or less leaves the floor's own in place.
    if (setup.quota > 0) changeFirstFloor(fmt::format(R"("coalNorma": {})", setup.quota));
    if (!setup.content.empty()) options.overrides.push_back({"test.json", setup.content});
    // A game that has been cut down for a test need not be one that can be finished.
    if (!options.overrides.empty())
        options.overrides.push_back({"rules.json", R"({"CampaignRules": {"floorGroups": []}})"});
    return options;
}

std::string DataFolderParent(const PlaytestSetup& setup) {
    // Linux keeps this one in memory.
    const std::string inMemory = "/dev/shm";
    if (setup.keepsDataInMemory && std::filesystem::is_directory(inMemory)) return inMemory;
    return std::filesystem::temp_directory_path();
}

}  // namespace

// A base of its own, because the driven game needs the folder's path while it is being
// constructed.
PlaytestSurroundings::PlaytestSurroundings(const PlaytestSetup& setup) : dataFolder(DataFolderParent(setup)) {}

Playtest::Playtest(const PlaytestSetup& setup)
    : PlaytestSurroundings(setup), DrivenGame(OptionsFor(setup, dataFolder.path)) {
    // Without this the test has to call Restart itself, once it has prepared what the game should
    // find.
    if (setup.start) Restart();
}

Vec3 Playtest::Cell(int column, int row) { return FloorGridUtility::CellToWorld({column, row}, Vec3{2}); }

void Playtest::WalkToward(const std::string& recordName, float distance) {
    const std::vector<Ref<Entity>> found = Find(recordName);
    if (found.empty()) throw DriveError("there is no " + recordName + " to walk to");
    const auto distanceTo = [this](Ref<Entity> entity) {
        return Distance(entity->transform->Position(), PlayerPosition());
    };
    // Several entities can share a record name, and the nearest one is meant.
    const Vec3 goal = std::ranges::min(found, {}, distanceTo)->transform->Position();
    constexpr float widestReach = 4;
    // Ending up to 4 units away is accepted even if less was asked for. With a distance of 1,
    // stopping at 3.5 passes; with 6, the limit is 6.
    if (Walker(*this).WalkTo(goal, distance) > std::max(distance, widestReach))
        throw DriveError("there is no way to the " + recordName);
}

// Calling it again boots over the same data folder, so the game finds what it saved before.
void Playtest::Restart() {
    Boot();
    WaitUntilReady();
}

// Loads the current scene again without booting.
void Playtest::ReloadScene() {
    Main().onChangeScene(BuildScene{Main().sceneName});
    WaitUntilReady();
}

std::vector<std::string> Playtest::Texts() const {
    std::vector<std::string> texts;
    for (const VisibleText& visible : OnScreen().texts) texts.push_back(visible.text);
    return texts;
}

bool Playtest::Shows(const std::string& text) const {
    // A part of a shown text is enough, unlike button names, which must match in full.
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

bool Playtest::HasButton(const std::string& name) const {
    return std::ranges::any_of(OnScreen().buttons, [&](const VisibleButton& button) { return button.name == name; });
}

// Looked up on each call, as the current floor can change during play.
FloorSaveData& Playtest::SavedFloor() const { return *SaveDataUtility::GetCurrentFloor(&Store()); }

FloorGroupSaveData& Playtest::SavedGroup() const { return *SaveDataUtility::GetCurrentFloorGroup(&Store()); }

}  // namespace Velmora
