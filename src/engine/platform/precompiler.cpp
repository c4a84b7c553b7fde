#include "engine/platform/precompiler.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/frame_renderer.h"

namespace Velmora {

Precompiler::Precompiler(Vec2Int pictureSize) {
    for (std::atomic<bool>& step : compiled) step = true;
    if (!Gl::IsSoftwareRasteriser()) return;
    // The threads hold on to their workers.
    workers.reserve(FrameRenderer::precompileStepCount);
    // One step each, side by side, as the driver compiles on the thread that draws.
    for (int step = 1; step <= FrameRenderer::precompileStepCount; step++) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (!window) break;
        Worker& worker = workers.emplace_back(Worker{window});
        compiled[step - 1] = false;
        // Making a context takes a few milliseconds, which the main thread is spared. What fails here only leaves the
        // window's renderer more to compile.
        worker.thread = std::thread([this, window, step, pictureSize] {
            if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
                try {
                    FrameRenderer{}.Precompile(step, pictureSize);
                } catch (const std::exception&) {
                }
                SDL_GL_MakeCurrent(window, nullptr);
                SDL_GL_DeleteContext(context);
            }
            compiled[step - 1] = true;
        });
    }
}

bool Precompiler::HasCompiled(int step) const { return compiled.at(step - 1); }

bool Precompiler::IsDone() const {
    return std::ranges::all_of(compiled, [](const std::atomic<bool>& step) { return step.load(); });
}

Precompiler::~Precompiler() {
    for (Worker& worker : workers) {
        if (worker.thread.joinable()) worker.thread.join();
        SDL_DestroyWindow(worker.window);
    }
}

}  // namespace Velmora
