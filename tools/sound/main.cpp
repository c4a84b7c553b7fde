// velmora-sounds: renders every clip of a content folder to a WAV file named after it.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"
#include "sound/synthesiser.h"

namespace Velmora {
namespace {

bool RenderFolder(const std::string& input, const std::filesystem::path& output) {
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
        if (!(file << EncodeWav(Synthesise(*clip)) << std::flush))
            throw std::runtime_error("Cannot write " + path.string());
    }
    return true;
}

}  // namespace
}  // namespace Velmora

int main(int argc, char** argv) {
    CLI::App app("Renders Velmora's sound recipes to WAV files.");
    std::string input, output;
    app.add_option("recipes", input, "The folder of recipes")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", output, "The folder to write to")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        return Velmora::RenderFolder(input, output) ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
