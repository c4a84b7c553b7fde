// velmora-sounds: renders every clip of a content folder to a WAV file named after it, and may tell how well each loop
// joins its end to its start.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"
#include "sound/sound_meter.h"
#include "sound/synthesiser.h"

namespace Velmora {
namespace {

void ReportSeam(const AudioClip& clip, const StereoSamples& samples) {
    const LoopSeam seam = MeasureSeam(samples, clip);
    // Doubled braces print as single ones. The line break is a literal of its own because a raw
    // string would print the backslash and the n. The report goes to standard output and mistakes
    // to the error stream, so it can be piped on its own.
    fmt::print(R"({{"clip": "{}", "levelJump": {:.2f}, "usualLevelJump": {:.2f}, "waveJump": {:.3f}, "seamless": {}}})"
               "\n",
               clip.assetName, seam.levelJump, seam.usualLevelJump, seam.waveJump, seam.IsSeamless());
}

// Stops at any mistake in the content, before the output folder is made or a file is touched.
bool RenderFolder(const std::string& input, const std::filesystem::path& output, bool reportsSeams) {
    TypeRegistry types;
    types.Add<Asset>();
    RegisterAudioTypes(types);
    Content content(types);
    const std::vector<std::string> mistakes = content.Load(ReadContentFolder(input));
    for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
    if (!mistakes.empty()) return false;

    std::filesystem::create_directories(output);
    for (const Asset* asset : content.AllAssets()) {
        const auto* clip = dynamic_cast<const AudioClip*>(asset);
        if (!clip) continue;
        const std::filesystem::path path = output / (clip->assetName + ".wav");
        std::ofstream file(path, std::ios::binary);
        const StereoSamples samples = Synthesise(*clip);
        // The flush brings a full disk to light here; left to the destructor, the failure would
        // pass unnoticed. A file that could not be opened ends up here too. Files written earlier
        // stay.
        if (!(file << EncodeWav(samples) << std::flush)) throw std::runtime_error("Cannot write " + path.string());
        // The seam is measured only for clips that are marked as seamless.
        if (reportsSeams && clip->isSeamless) ReportSeam(*clip, samples);
    }
    return true;
}

}  // namespace
}  // namespace Velmora

// The input folder has to exist, while the output folder is created when needed. Mistakes and
// exceptions both end with 1.
int main(int argc, char** argv) {
    CLI::App app("Renders Velmora's sound recipes to WAV files.");
    std::string input, output;
    app.add_option("recipes", input, "The folder of recipes")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", output, "The folder to write to")->required();
    bool reportsSeams = false;
    app.add_flag("--seams", reportsSeams, "Print a line of JSON on how each loop joins its end to its start");
    CLI11_PARSE(app, argc, argv);
    try {
        return Velmora::RenderFolder(input, output, reportsSeams) ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
