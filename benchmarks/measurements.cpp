#include "measurements.h"

#include "measured_game.h"
#include "model/definitions/floor_definition.h"
#include "reference_draw.h"

namespace Velmora {
namespace {

double Median(const std::vector<double>& samples) { return FrameStats::Percentile(samples, 0.5); }
double Largest(const std::vector<double>& samples) { return FrameStats::Percentile(samples, 1); }

void DrawOneFrame(MeasuredGame& game) {
    game.options.render = true;
    game.RunFrames();
    game.options.render = false;
}

void ReportWait(Report& report, std::string_view what, Duration duration, double limit) {
    report.AtMost(what, duration.realMs, limit, "ms");
    report.Remark(fmt::format("{:.0f} ms of the main thread's processor time", duration.threadMs));
}

double MeanFrameWithAllSpawned(bool isQuadrupled) {
    MeasuredGame game;
    game.StartOnLateFloor();
    if (isQuadrupled) game.QuadrupleFloor();
    game.SpawnEveryCell();
    game.stats = {};
    game.Play(120);
    return FrameStats::Mean(game.stats.simThreadMs);
}

}  // namespace

void MeasureMemory(Report& report) {
    MeasuredGame game;
    game.StartOnLateFloor();
    game.SpawnEveryCell();
    game.Play(60);
    std::vector<double> megabytes{FrameStats::ResidentMegabytes()};
    const std::vector<Ref<FloorDefinition>> floors = game.AllFloors();
    // The first two rounds of the floors fill the save and every cache.
    const size_t warmUp = floors.size() * 2;
    for (size_t change = 0; change < warmUp + 100; change++) {
        game.ChangeFloor(floors[change % floors.size()]->id);
        game.Play(1);
        game.stats = {};
        megabytes.push_back(FrameStats::ResidentMegabytes());
    }
    report.AtMost("memory without drawing", Largest(megabytes), 150, "MB");
    report.AtMost("memory gained over 100 floor changes", megabytes.back() - megabytes[warmUp], 2, "MB");
}

void MeasureLaunch(Report& report) {
    MeasuredGame game;
    game.StartOnLateFloor();
    game.SpawnEveryCell();
    const std::string late = game.Floor()->id, first = game.AllFloors().front()->id;
    game.Quit();
    // The fades pass at once, as nothing holds the frames back.
    const auto launch = [&] {
        game.Boot();
        game.WaitUntilReady();
        DrawOneFrame(game);
    };
    ReportWait(report, "launch to the first playable picture", Duration::Of(launch), 1000);

    std::vector<Duration> changes;
    for (int round = 0; round < 5; round++) {
        game.ChangeFloor(first);
        DrawOneFrame(game);
        changes.push_back(Duration::Of([&] {
            game.ChangeFloor(late);
            DrawOneFrame(game);
        }));
    }
    std::ranges::sort(changes, {}, &Duration::realMs);
    ReportWait(report, "change to the late floor, with its first picture", changes[changes.size() / 2], 300);
}

void MeasureFrame(Report& report) {
    MeasuredGame game;
    game.StartOnLateFloor();
    game.stats = {};
    game.Play(300);
    // No player makes a whole floor appear at once, so those frames do not count.
    const FrameStats exploring = game.stats;
    game.SpawnEveryCell();
    game.stats = exploring;
    game.Play(300);

    const FrameStats& stats = game.stats;
    report.AtMost("game work in a frame on the late floor, 99th percentile", FrameStats::Percentile(stats.simMs, 0.99),
                  2, "ms");
    report.AtMost("the longest of those frames", Largest(stats.simMs), 16, "ms");
    report.Remark(fmt::format("{} frames on {}; processor time: mean {:.2f}, 99th percentile {:.2f}, longest {:.2f} ms",
                              stats.simMs.size(), game.Floor()->id, FrameStats::Mean(stats.simThreadMs),
                              FrameStats::Percentile(stats.simThreadMs, 0.99), Largest(stats.simThreadMs)));
}

void MeasureGrowth(Report& report) {
    // The frames are so short that other work on the machine shows even in processor time, so the best run counts.
    double plain = INFINITY, quadrupled = INFINITY;
    for (int round = 0; round < 5; round++) {
        plain = std::min(plain, MeanFrameWithAllSpawned(false));
        quadrupled = std::min(quadrupled, MeanFrameWithAllSpawned(true));
    }
    report.AtMost("a frame with four times the cells, all spawned", quadrupled / plain, 1.5, "x");
    report.Remark(fmt::format("{:.3f} against {:.3f} ms of processor time", quadrupled, plain));
}

namespace {

/// A drawn frame of the late floor at a size, against the bare draw of that size. Gives the game's statistics.
FrameStats DrawAgainstBare(Report& report, Vec2Int size, double limit) {
    MeasuredGame game;
    game.options.size = size;
    game.StartOnLateFloor();
    game.SpawnEveryCell();
    DrawOneFrame(game);
    ReferenceDraw reference(size);

    // By turns, so that both meet the same conditions, and in whatever places the play leads to.
    std::vector<Duration> ours, bare;
    game.stats = {};
    for (int place = 0; place < 40; place++) {
        game.Play(4);
        // Only a frame that follows another is like those of real play, with its meshes and lettering at hand.
        DrawOneFrame(game);
        ours.push_back(Duration::Of([&] { DrawOneFrame(game); }));
        bare.push_back(Duration::Of([&] { reference.Draw(); }));
    }
    const auto median = [](const std::vector<Duration>& durations, double Duration::* part) {
        std::vector<double> samples;
        for (const Duration& duration : durations) samples.push_back(duration.*part);
        return Median(samples);
    };
    const auto describe = [&](const char* name, const std::vector<Duration>& durations) {
        report.Remark(fmt::format("{} {:.1f} ms; processor time {:.1f} ms, {:.1f} of it on the main thread", name,
                                  median(durations, &Duration::realMs), median(durations, &Duration::processMs),
                                  median(durations, &Duration::threadMs)));
    };
    report.AtMost(fmt::format("a drawn frame at {}x{}, against the bare draw", size.x, size.y),
                  median(ours, &Duration::realMs) / median(bare, &Duration::realMs), limit, "x");
    // Each of the game's frames is drawn right before a bare one, so their ratio changes least with what else the
    // machine does meanwhile; its spread tells how far to trust the figure above.
    std::vector<double> paired;
    for (size_t place = 0; place < ours.size(); place++) paired.push_back(ours[place].realMs / bare[place].realMs);
    report.Remark(fmt::format("frame by frame {:.2f} x, the middle half from {:.2f} to {:.2f} x", Median(paired),
                              FrameStats::Percentile(paired, 0.25), FrameStats::Percentile(paired, 0.75)));
    describe("the game", ours);
    describe("the bare draw", bare);
    return game.stats;
}

}  // namespace

void MeasureDrawing(Report& report) {
    const FrameStats phone = DrawAgainstBare(report, {540, 960}, 1.5);
    report.AtMost("draw calls in a frame, HUD included", phone.heaviest.calls, 100, "");
    report.Remark(fmt::format("at most {} triangles, shadows included", phone.heaviest.triangles));
    // A tall screen of many pixels, where the shadow map and the edge filter weigh the most.
    DrawAgainstBare(report, {1080, 2400}, 1.6);
}

void MeasurePlaythrough(Report& report) {
    MeasuredGame game;
    const Duration duration = Duration::Of([&] {
        game.Boot();
        game.WaitUntilReady();
        game.Play(6 * 3600, "all-floors");
    });
    const double gameMs = game.stats.simMs.size() * 1000.0 * DrivenGame::frameSeconds;
    report.AtLeast("a whole playthrough without drawing, against real time", gameMs / duration.realMs, 50, "x");
    report.Remark(fmt::format("{:.0f} minutes of play in {:.0f} s; processor time {:.0f} s", gameMs / 60'000,
                              duration.realMs / 1000, duration.processMs / 1000));
}

}  // namespace Velmora
