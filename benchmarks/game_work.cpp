// The game's own work in a frame, along the campaign as a player meets it, and what driving it adds.
#include "instruction_marks.h"
#include "measured_game.h"
#include "measurements.h"
#include "model/definitions/floor_definition.h"

namespace Velmora {
namespace {

constexpr int floorChanges = 6;
constexpr double frameMs = 1000.0 * DrivenGame::frameSeconds;
/// How many times faster than real time the game's own work must run on the first floor.
constexpr double leastSpeedUp = 250;

double Sum(const std::vector<double>& samples) { return FrameStats::Mean(samples) * samples.size(); }

/// The mean of a minute of frames at the start or at the end.
double MinuteMean(const std::vector<double>& samples, bool atEnd) {
    const auto count = std::min(samples.size(), static_cast<size_t>(std::lround(60 / DrivenGame::frameSeconds)));
    const auto start = atEnd ? samples.end() - static_cast<ptrdiff_t>(count) : samples.begin();
    return FrameStats::Mean({start, start + static_cast<ptrdiff_t>(count)});
}

}  // namespace

void MeasureGameWork(Report& report) {
    MeasuredGame game;
    game.Boot();
    game.WaitUntilReady();
    const std::string first = game.Floor()->id;
    game.stats = {};
    StartCounting();
    game.Play(3600, "next-floor");
    const FrameStats onFirst = game.stats;
    StopCounting(fmt::format("first floor {}, {} frames", first, onFirst.simMs.size()));
    for (int change = 1; change < floorChanges; change++) game.Play(3600, "next-floor");
    const std::string reached = game.Floor()->id;
    game.stats = {};
    StartCounting();
    game.Play(300);
    const FrameStats onReached = game.stats;
    StopCounting(fmt::format("reached floor {}, {} frames", reached, onReached.simMs.size()));

    const double firstMs = FrameStats::Mean(onFirst.simMs);
    report.AtLeast("game work on the first floor, against real time", frameMs / firstMs, leastSpeedUp, "x");
    report.Remark(fmt::format("{:.3f} ms a frame over {} frames on {}; processor time {:.3f} ms", firstMs,
                              onFirst.simMs.size(), first, FrameStats::Mean(onFirst.simThreadMs)));
    // What grows as a floor fills, such as a walk over what the player carries, shows here first.
    report.Remark(fmt::format("its last minute against its first: {:.3f} against {:.3f} ms a frame",
                              MinuteMean(onFirst.simMs, true), MinuteMean(onFirst.simMs, false)));
    const double reachedMs = FrameStats::Mean(onReached.simMs);
    report.AtMost(fmt::format("a frame {} floor changes on, against the first", floorChanges), reachedMs / firstMs, 1.3,
                  "x");
    report.Remark(fmt::format("{:.3f} ms a frame on {}; processor time {:.3f} against {:.3f} ms", reachedMs, reached,
                              FrameStats::Mean(onReached.simThreadMs), FrameStats::Mean(onFirst.simThreadMs)));
    // The first floor starts nearly empty and fills as it is played: against its last minute, what is left is what
    // the later floor holds beyond what a full first floor does.
    report.Remark(
        fmt::format("against the first floor's last minute: {:.2f} x", reachedMs / MinuteMean(onFirst.simMs, true)));
}

void MeasureDriving(Report& report) {
    // As the driver plays a script, which may ask for every figure.
    MeasuredGame game;
    game.options.countsHiddenFrames = true;
    game.options.timesProcessor = false;
    game.Boot();
    game.WaitUntilReady();
    game.stats = {};
    const Duration played = Duration::Of([&] { game.Play(600); });
    const double gameMs = Sum(game.stats.simMs);
    report.AtLeast("a driven `auto 600`, against its game work alone", gameMs / played.realMs, 0.7, "x");
    // The driver waits for each save to reach the disk before the next frame, which costs the same however cheap the
    // game's own work gets; what is left is the driver's own.
    const double waitedMs = game.stats.backgroundWaitMs;
    report.Remark(
        fmt::format("{:.2f} s by the clock: {:.2f} s of game work, {:.2f} s waiting for saves and other "
                    "background work, {:.2f} s of the driver's own",
                    played.realMs / 1000, gameMs / 1000, waitedMs / 1000, (played.realMs - gameMs - waitedMs) / 1000));
    // The waits stay as the game's own work gets cheaper, so the two targets pull apart: what this one would give with
    // the game's work at the first floor's target.
    const double targetMs = frameMs / leastSpeedUp * game.stats.simMs.size();
    report.Remark(fmt::format("with the game's work at {:.0f} times real time: {:.2f} x", leastSpeedUp,
                              targetMs / (targetMs + played.realMs - gameMs)));
    report.Remark(fmt::format("{} hidden frames of {}", game.stats.playerHiddenFrames, game.stats.simMs.size()));
}

}  // namespace Velmora
