#include "support/playtest.h"

#include "app/game_main.h"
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
    if (!setup.content.empty()) options.overrides.push_back({"test.json", setup.content});
    return options;
}

}  // namespace

Playtest::Playtest(const PlaytestSetup& setup) : DrivenGame(OptionsFor(setup, dataFolder.path)) {
    if (setup.start) Restart();
}

void Playtest::Restart() {
    Boot();
    WaitUntilReady();
}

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
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

bool Playtest::HasButton(const std::string& name) const {
    return std::ranges::any_of(OnScreen().buttons, [&](const VisibleButton& button) { return button.name == name; });
}

FloorSaveData& Playtest::SavedFloor() const { return *SaveDataUtility::GetCurrentFloor(&Store()); }

FloorGroupSaveData& Playtest::SavedGroup() const { return *SaveDataUtility::GetCurrentFloorGroup(&Store()); }

}  // namespace Velmora
