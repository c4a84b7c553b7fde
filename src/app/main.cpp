// The window program: the game on the machine's own clock, files, screen and speaker.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <optional>
#include <random>

#include "app/application.h"
#include "engine/input/screen.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_speaker.h"
#include "engine/platform/file_system.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/system_clock.h"
#include "engine/platform/window.h"
#include "engine/time.h"

namespace Velmora {
namespace {

void Play(const std::string& dataFolder, const std::string& scene, std::optional<Vec2Int> size) {
    const FolderLock lock(dataFolder);
    Window window("Velmora", size);
    const std::string contentFolder = Application::DefaultContentFolder();
    const std::unique_ptr<Speaker> speaker =
        OpenDeviceSpeaker(contentFolder.substr(0, contentFolder.rfind('/')) + "/sounds");
    SystemClock clock;
    SeededRandom random(std::random_device{}());

    Application application({&clock, &random, &NativeFileSystem(), dataFolder, speaker.get()},
                            ReadContentFolder(contentFolder));
    Screen::SetSize(window.PictureSize());
    application.Start(scene);
    for (FramePacer pacer;;) {
        const float seconds = pacer.AwaitFrame(Time::TargetFrameRate());
        if (!window.PumpEvents()) break;
        application.RunFrame(seconds);
        Log::Guard([&] { window.Present(); });
    }
    application.Quit();
}

}  // namespace
}  // namespace Velmora

int main(int argc, char** argv) {
    using namespace Velmora;
    std::string dataFolder;
    std::string scene = "GameScene";
    std::optional<std::pair<int, int>> size;

    CLI::App line("Velmora: dig ever deeper. Drag with the mouse or a finger to move.", "velmora");
    line.set_version_flag("--version", "Velmora " VELMORA_VERSION);
    line.add_option("--data-dir", dataFolder, "Where saves are kept (default: ~/.local/share/velmora)")
        ->type_name("DIR");
    line.add_option("--size", size, "The window in pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(180, 8192));
    line.add_option("--scene", scene, "For developers: start in a tool scene")->type_name("NAME");
    CLI11_PARSE(line, argc, argv);

    try {
        Play(dataFolder.empty() ? DefaultDataFolder("velmora") : dataFolder, scene,
             size ? std::optional(Vec2Int(size->first, size->second)) : std::nullopt);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "velmora: {}\n", failure.what());
        return 1;
    }
}
