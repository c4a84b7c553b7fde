// velmora-drive: plays the game from a script on standard input, or checks its content.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/application.h"
#include "drive/driven_game.h"
#include "drive/script.h"
#include "drive/wav_speaker.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/system_clock.h"

using namespace Velmora;

namespace {

// Gives the exit status: 0 only if the script succeeded and the game counted no errors, so a
// script that ran to its end can still fail.
int Play(const DriveOptions& options) {
    // Two games on one data folder would write over each other's files.
    const FolderLock lock(options.dataFolder);
    // Declared after the lock, so the game is destroyed before the lock is, on an exception too.
    DrivenGame game(options);
    game.Boot();
    const bool succeeded = RunScript(game, std::cin, std::cout);
    game.Quit();
    return succeeded && game.errorCount == 0 ? 0 : 1;
}

}  // namespace

int main(int count, char** arguments) {
    // Any line of the script may ask for the figures.
    DriveOptions options{.countsHiddenFrames = true};
    options.contentFolder = Application::DefaultContentFolder();
    // The parser fills this pair, which starts with the default size and is copied back into the
    // options after parsing. The range is checked for each side: 900x1600 passes, 900x10 does not.
    std::pair size{options.size.x, options.size.y};
    std::string clock, soundFile;
    bool checkContent = false;

    CLI::App line{"Plays Velmora from a script on standard input, without a window."};
    line.add_option("--data-dir", options.dataFolder, "The folder for saves and preferences");
    line.add_option("--content", options.contentFolder, "The content folder");
    line.add_option("--scene", options.scene, "The scene to start in (default: GameScene)");
    line.add_option("--size", size, "The screen in pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(16, 8192));
    line.add_option("--seed", options.seed, "The seed of the game's random numbers");
    line.add_option("--clock", clock, "The local time at the start, as \"2027-01-04 09:00:00\" (default: now)");
    line.add_flag("--render", options.render, "Draw every frame");
    line.add_flag("--trace", options.trace, "Tell each of the autoplayer's errands");
    line.add_option("--sound", soundFile,
                    "Mix the game's sound into this WAV file, with a report of its levels beside it");
    line.add_flag("--check-content", checkContent, "Only report mistakes in the content");
    // The macro returns from `main` by itself on a bad argument or a request for help, so nothing
    // below runs then.
    CLI11_PARSE(line, count, arguments);

    try {
        // Comes before the demand for a data folder, because a check of the content needs none and
        // starts no game.
        if (checkContent) {
            Application::CheckContent(ReadContentFolder(options.contentFolder));
            return 0;
        }
        if (options.dataFolder.empty()) throw DriveError("--data-dir is required");
        // Empty only when the text given cannot be parsed; without one, the game starts at the
        // system's time.
        const std::optional<DateTime> start = clock.empty() ? SystemClock().Now() : DateTime::Parse(clock);
        if (!start) throw DriveError("--clock takes a time such as \"2027-01-04 09:00:00\"");
        options.clock = *start;
        options.size = {size.first, size.second};
        if (soundFile.empty()) return Play(options);
        // The rendered sounds lie beside the content, as for the window program.
        WavSpeaker recorder(options.contentFolder.substr(0, options.contentFolder.rfind('/')) + "/sounds");
        // The options only borrow the recorder. It outlives the game, which is gone once `Play`
        // returns.
        options.recorder = &recorder;
        const int status = Play(options);
        // Written after the game has quit, and for a failed script too; an exception from `Play`
        // skips it.
        recorder.Write(soundFile);
        return status;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
