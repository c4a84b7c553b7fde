// How soon the window program hands the player control, as it says itself on standard error, on a first launch and
// with a save from late in the campaign. It draws as the machine can, in software where there is no graphics card.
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

#include "engine/platform/program_folder.h"
#include "measured_game.h"
#include "measurements.h"

extern char** environ;

namespace Velmora {
namespace {

constexpr int launchesEach = 3;
constexpr auto patience = std::chrono::seconds(20);

/// Starts the program on the folder, waits for its line "Playable in N ms", closes it and gives N.
double PlayableMilliseconds(const std::string& dataFolder) {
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
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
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
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    if (found.empty()) throw std::runtime_error("the window program never said that it was playable:\n" + log);
    return std::stod(found[1].str());
}

double MedianLaunch(const std::function<void(const std::string&)>& prepare) {
    std::vector<double> launches;
    for (int launch = 0; launch < launchesEach; launch++) {
        const TemporaryFolder folder;
        prepare(folder.path);
        launches.push_back(PlayableMilliseconds(folder.path));
    }
    std::ranges::sort(launches);
    return launches[launches.size() / 2];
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
}

}  // namespace Velmora
