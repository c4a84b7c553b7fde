#include "engine/platform/precompiler.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/data_folder.h"
#include "engine/render/frame_renderer.h"

namespace Velmora {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the driver takes at most to write what it has compiled, on a machine with a little to spare. A step that
/// the window's renderer draws before that compiles again on the main thread.
constexpr auto timeToWrite = std::chrono::milliseconds(15);
/// A step whose thread takes longer than this is left to the window's renderer, so that a driver stalling on another
/// thread holds back neither the canvases nor the warm-up for long.
constexpr auto patience = std::chrono::seconds(2);
constexpr Clock::time_point notYet = Clock::time_point::max();

std::string RememberedPath() {
    const std::string folder = DefaultCacheFolder("velmora");
    return folder.empty() ? folder : folder + "/precompiled";
}

/// A new build of the program, a new driver or another folder for its cache compiles again.
std::string DescribeDriver() {
    std::error_code unknown;
    const auto built = std::filesystem::last_write_time("/proc/self/exe", unknown).time_since_epoch().count();
    const char* driverCache = std::getenv("MESA_SHADER_CACHE_DIR");
    return fmt::format("{}\n{}\n{}\n{}\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                       reinterpret_cast<const char*>(glGetString(GL_VERSION)), built, driverCache ? driverCache : "");
}

bool IsRemembered(const std::string& driver) {
    if (RememberedPath().empty()) return false;
    std::ifstream file(RememberedPath());
    std::stringstream text;
    text << file.rdbuf();
    return file && text.str() == driver;
}

}  // namespace

Precompiler::Precompiler(Vec2Int pictureSize) {
    for (std::atomic<Clock::time_point>& step : compiled) step = Clock::time_point::min();
    if (!Gl::IsSoftwareRasteriser()) return;
    driver = DescribeDriver();
    if (IsRemembered(driver)) return;
    // The threads hold on to their workers.
    workers.reserve(FrameRenderer::precompileStepCount);
    // One step each, side by side, as the driver compiles on the thread that draws. The canvases first, as the first
    // picture of all draws them, and what is faded last, so that it is only made once all that it waits for is.
    for (int index = 0; index < FrameRenderer::precompileStepCount; index++) {
        const int step = index == 0 ? FrameRenderer::interfaceStep : index;
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (!window) break;
        Worker& worker = workers.emplace_back(Worker{window});
        compiled[step - 1] = notYet;
        // Making a context takes a few milliseconds, which the main thread is spared. What fails here only leaves the
        // window's renderer more to compile.
        worker.thread = std::thread([this, window, step, pictureSize] {
            const bool isFaded = step == FrameRenderer::fadedStep;
            if (isFaded) firstPictureCompiled.wait();
            if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
                try {
                    FrameRenderer{}.Precompile(step, pictureSize);
                } catch (const std::exception&) {
                }
                SDL_GL_MakeCurrent(window, nullptr);
                SDL_GL_DeleteContext(context);
            }
            compiled[step - 1] = Clock::now();
            if (!isFaded) firstPictureCompiled.count_down();
        });
    }
}

bool Precompiler::HasCompiled(int step) const {
    const Clock::time_point now = Clock::now();
    return compiled.at(step - 1).load() <= now - timeToWrite || now - startedAt > patience;
}

void Precompiler::FinishWhenDone() {
    if (isFinished || !std::ranges::all_of(
                          compiled, [](const std::atomic<Clock::time_point>& step) { return step.load() != notYet; }))
        return;
    isFinished = true;
    LetGo();
    if (workers.empty() || RememberedPath().empty()) return;
    // Should this fail, the next launch only compiles again.
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path{RememberedPath()}.parent_path(), failure);
    std::ofstream{RememberedPath()} << driver;
}

void Precompiler::LetGo() {
    for (Worker& worker : workers) {
        if (worker.thread.joinable()) worker.thread.join();
        if (worker.window) SDL_DestroyWindow(std::exchange(worker.window, nullptr));
    }
}

Precompiler::~Precompiler() { LetGo(); }

}  // namespace Velmora
