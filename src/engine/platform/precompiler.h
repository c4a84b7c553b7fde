// Has the graphics driver compile what the first pictures draw with, the canvases and the world, on threads of their
// own while the launch goes on, when it draws in software: such a driver compiles each program for each state at its
// first draw, which on a machine's first launch would hold up the main thread for about half a second. What they
// compile is kept on disk by the driver, where the window's own renderer then finds it. Once done, it is remembered in
// the user's cache folder, and a later launch of the same program on the same driver leaves it all to that disk.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "base/math.h"
#include "engine/render/frame_renderer.h"

struct SDL_Window;

namespace Velmora {

class Precompiler {
public:
    /// Needs the window's context current on this thread, as it is to ask what draws.
    explicit Precompiler(Vec2Int pictureSize);
    Precompiler(const Precompiler&) = delete;
    ~Precompiler();

    /// Whether it compiles at all: not for a graphics card, nor when a launch before has done it.
    bool IsAtWork() const { return !workers.empty(); }
    /// Whether that step of the renderer's warm-up has been compiled, or failed to be, long enough ago for the driver
    /// to have written it to disk, which it does a moment later on a thread of its own; or whether it is past waiting
    /// for.
    bool HasCompiled(int step) const;
    /// Once every step has been compiled, lets the threads go and remembers it. Does nothing before, or again.
    void FinishWhenDone();

private:
    /// Each has a hidden window for a context of its own, which SDL makes on the main thread only.
    struct Worker {
        SDL_Window* window;
        std::thread thread;
    };

    void LetGo();

    /// What the driver and the program are, and where the driver keeps what it compiles.
    std::string driver;
    std::vector<Worker> workers;
    const std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    /// When each step was done, on the steady clock, or its earliest time when there is nothing to wait for.
    std::array<std::atomic<std::chrono::steady_clock::time_point>, FrameRenderer::precompileStepCount> compiled;
    /// Counts down as the steps of the first picture are done. What is faded waits for them, as it is first needed
    /// well into play, and would take the processor from them and from the main thread meanwhile.
    std::latch firstPictureCompiled{FrameRenderer::precompileStepCount - 1};
    bool isFinished = false;
};

}  // namespace Velmora
