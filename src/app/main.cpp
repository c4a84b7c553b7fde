// The window program: the game on the machine's own clock, files, screen and speaker.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <future>
#include <optional>
#include <random>

#include "app/application.h"
#include "base/log.h"
#include "engine/input/screen.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_speaker.h"
#include "engine/platform/file_system.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/process_clock.h"
#include "engine/platform/system_clock.h"
#include "engine/platform/window.h"
#include "engine/time.h"

namespace Velmora {
namespace {

/// Until the player can act, frames follow one another as fast as they are drawn: the launch goes by steps of a frame
/// each, which would otherwise wait for the display's rate.
constexpr int launchFrameRate = 1000;

void Play(const std::string& dataFolder, const std::string& scene, std::optional<Vec2Int> size) {
    const FolderLock lock(dataFolder);
    SystemClock clock;
    SeededRandom random(std::random_device{}());
    const std::string contentFolder = Application::DefaultContentFolder();

    // Reading the content and opening the window take about as long as each other, so they overlap. Nothing else
    // touches the engine, and this thread makes no object, until the content is in.
    std::future<std::unique_ptr<Application>> loading = std::async(std::launch::async, [&] {
        auto application = std::make_unique<Application>(Host{&clock, &random, &NativeFileSystem(), dataFolder},
                                                         ReadContentFolder(contentFolder));
        application->MakeAllMeshes();
        return application;
    });
    Window window({.title = "Velmora",
                   .desktopId = "org.velmora.Velmora",
                   .size = size,
                   .placeFile = dataFolder + "/Window.json"});
    // Declared before the game, which plays through it to the end. Finding a sound device can take a tenth of a
    // second, so it goes on beside the first frames, and the speaker joins the game when it is found.
    std::unique_ptr<Speaker> speaker;
    std::future<SpeakerSearch> searching = std::async(std::launch::async, SearchForDeviceSpeaker,
                                                      contentFolder.substr(0, contentFolder.rfind('/')) + "/sounds");
    const std::unique_ptr<Application> application = loading.get();
    const auto attachSpeakerOnceFound = [&] {
        if (!searching.valid() || searching.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        SpeakerSearch search = searching.get();
        if (!search.speaker) Log::Warning("{}", search.problem);
        speaker = std::move(search.speaker);
        application->AttachSpeaker(speaker.get());
    };

    Screen::SetSize(window.PictureSize());
    application->Start(scene);
    bool hasBeenInPlay = false;
    for (FramePacer pacer;;) {
        const float seconds = pacer.AwaitFrame(hasBeenInPlay ? Time::TargetFrameRate() : launchFrameRate);
        if (!window.PumpEvents()) break;
        attachSpeakerOnceFound();
        application->RunFrame(seconds);
        Log::Guard([&] { window.Present(); });
        // Once, when the first picture that the player can act on is on the screen.
        if (!hasBeenInPlay && application->IsInPlay()) {
            hasBeenInPlay = true;
            Log::Info("Playable in {:.0f} ms", MillisecondsSinceProcessStart());
        }
    }
    application->Quit();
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
    line.add_option("--size", size, "The window in pixels, in place of the size it was left at")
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
