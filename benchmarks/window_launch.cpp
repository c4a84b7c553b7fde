// How soon the window program hands the player control, as it says itself on standard error, on a first launch and
// with a save from late in the campaign, and on a machine's very first launch, with no compiled shaders kept yet. It
// draws as the machine can, in software where there is no graphics card.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <thread>

#include "engine/platform/program_folder.h"
#include "measured_game.h"
#include "measurements.h"

extern char** environ;

namespace Velmora {
namespace {

constexpr int launchesEach = 3;
constexpr auto patience = std::chrono::seconds(20);

/// Where the program is to keep what the graphics driver compiles: its own folder, or the user's when empty. Its
/// launch is closed so long after it is playable, so that what is compiled then is kept too.
struct ShaderCache {
    std::string folder;
    std::chrono::milliseconds lingering{0};
};

/// The environment of this process, with the driver's shader cache in `folder` when there is one.
std::vector<std::string> EnvironmentWith(const ShaderCache& cache) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        if (cache.folder.empty() ||
            (!entry.starts_with("XDG_CACHE_HOME=") && !entry.starts_with("MESA_SHADER_CACHE_DIR=")))
            variables.emplace_back(entry);
    }
    if (!cache.folder.empty()) {
        variables.push_back("XDG_CACHE_HOME=" + cache.folder);
        variables.push_back("MESA_SHADER_CACHE_DIR=" + cache.folder + "/mesa_shader_cache");
    }
    return variables;
}

/// Starts the program on the folder, waits for its line "Playable in N ms", closes it and gives N.
double PlayableMilliseconds(const std::string& dataFolder, const ShaderCache& cache = {}) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for the program's log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string program = ProgramFolder() + "/velmora";
    std::vector<std::string> words{program, "--data-dir", dataFolder};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::vector<std::string> variables = EnvironmentWith(cache);
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failure != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + program);
    }

    // The log is read until the line comes, the program ends or patience runs out.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const std::regex line{R"(Playable in (\d+) ms)"};
    std::string log;
    std::smatch found;
    fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    while (!std::regex_search(log, found, line) && std::chrono::steady_clock::now() < deadline) {
        char buffer[4096];
        const ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
        if (count == 0) break;
        if (count > 0)
            log.append(buffer, static_cast<size_t>(count));
        else
            usleep(2000);
    }
    if (!found.empty()) std::this_thread::sleep_for(cache.lingering);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    if (found.empty()) throw std::runtime_error("the window program never said that it was playable:\n" + log);
    return std::stod(found[1].str());
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

double MedianLaunch(const std::function<void(const std::string&)>& prepare) {
    std::vector<double> launches;
    for (int launch = 0; launch < launchesEach; launch++) {
        const TemporaryFolder folder;
        prepare(folder.path);
        launches.push_back(PlayableMilliseconds(folder.path));
    }
    return Median(launches);
}

/// First launches with an empty shader cache and with one that a launch before has filled, by turns.
void MeasureLaunchWithoutShaders(Report& report) {
    const TemporaryFolder filled;
    const TemporaryFolder primingData;
    PlayableMilliseconds(primingData.path, {filled.path, std::chrono::seconds(3)});
    std::vector<double> empty, warm;
    for (int launch = 0; launch < launchesEach; launch++) {
        const TemporaryFolder cache, data, otherData;
        empty.push_back(PlayableMilliseconds(data.path, {cache.path}));
        warm.push_back(PlayableMilliseconds(otherData.path, {filled.path}));
    }
    report.AtMost("launch to playable with no shaders compiled yet, against a filled cache",
                  Median(empty) / Median(warm), 1.3, "x");
    report.Remark(fmt::format("{:.0f} against {:.0f} ms, the medians of {} launches each, side by side", Median(empty),
                              Median(warm), launchesEach));
}

}  // namespace

void MeasureWindowLaunch(Report& report) {
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) throw std::runtime_error("there is no display to open on");
    report.AtMost("launch of the window to playable, first launch", MedianLaunch([](const std::string&) {}), 500, "ms");

    MeasuredGame late;
    late.StartOnLateFloor();
    late.Quit();
    const auto copyLateSave = [&](const std::string& folder) {
        std::filesystem::copy(late.Folder(), folder, std::filesystem::copy_options::recursive);
    };
    report.AtMost("launch of the window to playable, with a late save", MedianLaunch(copyLateSave), 500, "ms");
    report.Remark(fmt::format("the median of {} launches each, as the program counts from its start", launchesEach));
    MeasureLaunchWithoutShaders(report);
}

}  // namespace Velmora
