// Keeps a host's loop to a frame rate by sleeping.
#pragma once

#include <chrono>

namespace Velmora {

class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the real seconds since the last one.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace Velmora
