#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/application.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/wav_speaker.h"
#include "engine/audio/audio_clip.h"
#include "sound/synthesiser.h"
#include "support/playtest.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

/// Every clip of the game, rendered as the build renders them.
struct RenderedSounds {
    TemporaryFolder folder;

    RenderedSounds() {
        TestEngine recipes(ReadContentFolder(Application::DefaultContentFolder() + "/sounds"), nullptr);
        for (Ref<AudioClip> clip : Assets::AllOf<AudioClip>())
            std::ofstream(folder.path + "/" + clip->assetName + ".wav", std::ios::binary)
                << EncodeWav(Synthesise(*clip));
    }
};

TEST(SoundMix, AMinuteOfPlayKeepsItsEffectsNearTheTuneAndNeverClips) {
    const RenderedSounds sounds;
    WavSpeaker speaker(sounds.folder.path);
    Playtest game({.start = false});
    game.options.recorder = &speaker;
    game.Boot();
    game.WaitUntilReady();
    Autoplay(game, 60);
    const nlohmann::json mix = nlohmann::json::parse(speaker.Report());

    // Each effect's loudest tenth of a second against the tune's level throughout: the steady sounds of mining must
    // be heard, and must not drown the music.
    const float tune = mix["clips"]["QuarryTune"]["level"];
    for (const char* effect : {"FootstepLeft", "FootstepRight", "PickaxeHit", "StoneBreak"})
        EXPECT_NEAR(mix["clips"][effect]["loudest"].get<float>(), tune, 6) << effect;
    EXPECT_GT(mix["shareAbove2kHz"].get<double>(), 0.05) << "muffled";
    EXPECT_EQ(mix["samplesOverCeiling"], 0) << "the limiter had to step in";
}

}  // namespace
}  // namespace Velmora
