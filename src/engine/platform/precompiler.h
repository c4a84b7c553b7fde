// Has the graphics driver compile what the world's first pictures draw with, on threads of their own while the launch
// goes on, when it draws in software: such a driver compiles each program for each state at its first draw, which
// on a machine's first launch would hold up the main thread for about half a second. What they compile is kept on
// disk by the driver, where the window's own renderer then finds it.
#pragma once

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "base/math.h"
#include "engine/render/frame_renderer.h"

struct SDL_Window;

namespace Velmora {

class Precompiler {
public:
    /// Needs the window's context current on this thread, as it is to ask what draws. Does nothing for a graphics card.
    explicit Precompiler(Vec2Int pictureSize);
    Precompiler(const Precompiler&) = delete;
    ~Precompiler();

    /// Whether that step of the renderer's warm-up has been compiled, or failed to be. The last is what is faded.
    bool HasCompiled(int step) const;
    bool IsDone() const;

private:
    /// Each has a hidden window for a context of its own, which SDL makes on the main thread only.
    struct Worker {
        SDL_Window* window;
        std::thread thread;
    };

    std::vector<Worker> workers;
    std::array<std::atomic<bool>, FrameRenderer::precompileStepCount> compiled;
};

}  // namespace Velmora
