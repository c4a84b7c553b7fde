// Slow work off the main thread. Each lane does its jobs one at a time, in the order given, and what follows from them
// runs on the main thread at the start of a frame. Reach it with `Engine::Get<BackgroundWork>()`.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/engine.h"

namespace Velmora {

/// A slow server must never hold up a save.
enum class WorkLane { Files, Network };

class BackgroundWork : public EngineModule {
public:
    BackgroundWork();
    /// Completes every job that was given, without running what follows from them.
    ~BackgroundWork() override;

    /// `work` runs on the lane's thread, or on one that waits for the lane, so it touches no `Object`, no `Ref` and not
    /// the log; what it throws is logged later. `then` follows on the main thread in either case. Both are destroyed on
    /// the main thread.
    void Run(WorkLane lane, std::function<void()> work, std::function<void()> then = {});

    /// Blocks until the jobs are done, and runs itself those that the lane's thread has not begun. What follows from
    /// them still waits for the next frame.
    void WaitUntilIdle();
    void WaitUntilIdle(WorkLane lane);

    /// Runs what follows from the jobs done so far. A host calls this after its last wait, to hear of late failures.
    void DeliverResults();

    /// Runs what follows from the jobs done that were given in earlier frames.
    void BeginFrame() override;

private:
    void DeliverGivenBefore(int64_t frame);

    class Worker;
    std::array<std::unique_ptr<Worker>, 2> workers;
};

}  // namespace Velmora
