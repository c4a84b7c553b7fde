#include "drive/frame_stats.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numeric>

namespace Velmora {
namespace {

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void FrameStats::TimeFrame(const std::function<void()>& runFrame) { simMs.push_back(MillisecondsOf(runFrame)); }

void FrameStats::TimeDrawing(const std::function<DrawStats()>& draw) {
    DrawStats drawn;
    drawMs.push_back(MillisecondsOf([&] { drawn = draw(); }));
    heaviest = {std::max(heaviest.calls, drawn.calls), std::max(heaviest.triangles, drawn.triangles)};
}

double FrameStats::Mean(const std::vector<double>& samples) {
    return samples.empty() ? 0 : std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
}

double FrameStats::Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    const auto rank = samples.begin() + std::max<ptrdiff_t>(std::ceil(fraction * samples.size()) - 1, 0);
    std::ranges::nth_element(samples, rank);
    return *rank;
}

double FrameStats::ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace Velmora
