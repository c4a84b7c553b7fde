// velmora-benchmarks: measures the real game against its targets for speed and memory. Arguments name the measurements
// to make; without any it makes all. The exit status is 0 when every target is met.
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "measurements.h"

using namespace Velmora;

namespace {

struct Measurement {
    std::string_view name;
    void (*make)(Report&);
};

constexpr Measurement measurements[] = {
    {"memory", MeasureMemory}, {"launch", MeasureLaunch},   {"frame", MeasureFrame},
    {"growth", MeasureGrowth}, {"drawing", MeasureDrawing}, {"playthrough", MeasurePlaythrough},
    {"work", MeasureGameWork}, {"driving", MeasureDriving}, {"window", MeasureWindowLaunch}};

}  // namespace

int main(int count, char** arguments) {
    const std::set<std::string_view> chosen(arguments + 1, arguments + count);
    for (std::string_view name : chosen) {
        if (std::ranges::count(measurements, name, &Measurement::name)) continue;
        fmt::print("There is no measurement \"{}\"\n", name);
        return 2;
    }
    Report report;
    for (const Measurement& measurement : measurements) {
        if (!chosen.empty() && !chosen.contains(measurement.name)) continue;
        try {
            measurement.make(report);
        } catch (const std::exception& failure) {
            fmt::print("{} FAILED: {}\n", measurement.name, failure.what());
            report.missedCount++;
        }
    }
    return report.missedCount == 0 ? 0 : 1;
}
