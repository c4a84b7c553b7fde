// What the frames and pictures of a driven game cost in real time.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_stats.h"

namespace Velmora {

/// How long some work took by the clock, and how much processor time this thread and the whole process spent meanwhile.
struct Duration {
    double realMs = 0, threadMs = 0, processMs = 0;

    static Duration Of(const std::function<void()>& work);
};

struct FrameStats {
    /// Milliseconds, one entry for each frame and for each picture.
    std::vector<double> simMs, drawMs;
    /// The frames again, without the time in which the processor did other work, when they are timed so.
    std::vector<double> simThreadMs;
    /// Milliseconds in all that the frames waited before they began for the background work to finish, which is
    /// mostly saves reaching the disk.
    double backgroundWaitMs = 0;
    DrawStats heaviest;
    /// Frames in which less than half of the player's body could be seen, when `DriveOptions` asks for them.
    int64_t playerHiddenFrames = 0;
    /// Panels that the game opened without a tap or a press asking for them.
    int64_t interruptions = 0;

    void TimeFrame(const std::function<void()>& runFrame, bool timesProcessor);
    void TimeDrawing(const std::function<DrawStats()>& draw);
    void TimeBackgroundWait(const std::function<void()>& wait);

    /// Both are 0 without samples. A fraction of 1 gives the largest.
    static double Mean(const std::vector<double>& samples);
    static double Percentile(std::vector<double> samples, double fraction);
    static double ResidentMegabytes();
};

}  // namespace Velmora
