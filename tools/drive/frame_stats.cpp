/*
 * Reads POSIX clocks before and after a piece of work and keeps the differences as samples in
 * milliseconds. Frames and drawings each add an entry to a list, from which the mean or a
 * percentile is worked out later, while waits for background work only add to one sum.
 */
#include "drive/frame_stats.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numeric>

namespace Velmora {
namespace {

double MillisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// Runs the work, and gives the real time and this thread's.
Duration TimeOnThread(const std::function<void()>& work) {
    // The thread clock is read first and last, so its span encloses the real one, and busy work
    // may show slightly more thread time than real time.
    const double thread = MillisecondsOn(CLOCK_THREAD_CPUTIME_ID), real = MillisecondsOn(CLOCK_MONOTONIC);
    work();
    return {MillisecondsOn(CLOCK_MONOTONIC) - real, MillisecondsOn(CLOCK_THREAD_CPUTIME_ID) - thread};
}

}  // namespace

Duration Duration::Of(const std::function<void()>& work) {
    const double process = MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    Duration duration = TimeOnThread(work);
    duration.processMs = MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - process;
    return duration;
}

void FrameStats::TimeFrame(const std::function<void()>& runFrame, bool timesProcessor) {
    // Such a frame adds nothing to `simThreadMs`, so the two lists line up by index only if all
    // frames are timed alike.
    if (!timesProcessor) {
        const double start = MillisecondsOn(CLOCK_MONOTONIC);
        runFrame();
        simMs.push_back(MillisecondsOn(CLOCK_MONOTONIC) - start);
        return;
    }
    const Duration duration = TimeOnThread(runFrame);
    simMs.push_back(duration.realMs);
    simThreadMs.push_back(duration.threadMs);
}

void FrameStats::TimeDrawing(const std::function<DrawStats()>& draw) {
    DrawStats drawn;
    drawMs.push_back(TimeOnThread([&] { drawn = draw(); }).realMs);
    // Each maximum is kept by itself, so the two may come from different pictures.
    heaviest = {std::max(heaviest.calls, drawn.calls), std::max(heaviest.triangles, drawn.triangles)};
}

void FrameStats::TimeBackgroundWait(const std::function<void()>& wait) {
    const double start = MillisecondsOn(CLOCK_MONOTONIC);
    wait();
    backgroundWaitMs += MillisecondsOn(CLOCK_MONOTONIC) - start;
}

double FrameStats::Mean(const std::vector<double>& samples) {
    return samples.empty() ? 0 : std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
}

double FrameStats::Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    // The nearest rank, counted from 0: 250 samples at 0.99 give 247.5, rounded up to 248, so
    // index 247. The lower bound keeps a fraction of 0 on the first sample.
    const auto rank = samples.begin() + std::max<ptrdiff_t>(std::ceil(fraction * samples.size()) - 1, 0);
    std::ranges::nth_element(samples, rank);
    return *rank;
}

double FrameStats::ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // The second number is in pages: 25600 pages of 4096 bytes are 100 MB. If the file cannot be
    // read, both stay 0.
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace Velmora
