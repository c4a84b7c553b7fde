/*
 * Renders clips from their recipes and measures the samples: treble share, pitch, loudness,
 * centring, and either quiet ends or a seamless loop. The last test writes a render to a WAV file
 * named after the clip and lets the device speaker play it from that folder. A TestEngine is built
 * first in each test, since it loads the content that Assets looks up.
 */
#include "sound/synthesiser.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/platform/device_speaker.h"
#include "sound/sound_meter.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

// Unrendered has no tracks and gets no WAV file, so it serves as the clip the device cannot find.
constexpr const char* tuningFork = R"({
  "Fork": {"type": "AudioClip", "tracks": [{"instrument": {"tones": [{"sustain": 1}]}, "notes": ["A4"]}]},
  "Unrendered": {"type": "AudioClip"}
})";

float Level(Vec2 sample) { return std::max(std::abs(sample.x), std::abs(sample.y)); }

TEST(Synthesiser, LiftsTheTrebleAndLeavesTheBass) {
    // A4 with its third octave, as loud.
    TestEngine game(R"({
      "Octaves": {"type": "Instrument", "tones": [{"sustain": 1}, {"ratio": 8, "sustain": 1}]},
      "Plain": {"type": "AudioClip", "tracks": [{"instrument": "Octaves", "notes": ["A4"]}]},
      "Bright": {"type": "AudioClip", "treble": 12, "tracks": [{"instrument": "Octaves", "notes": ["A4"]}]}
    })");
    // Ratio 8 puts the second tone at 440 * 8 = 3520 Hz, above the 2000 Hz split, with A4 itself
    // below; equal loudness gives a share of one half.
    const auto share = [](const char* name) { return ShareAbove(Synthesise(*Assets::Find<AudioClip>(name)), 2000); };
    EXPECT_NEAR(share("Plain"), 0.5, 0.02);
    EXPECT_GT(share("Bright"), 0.9);
}

TEST(Synthesiser, PlaysInTune) {
    TestEngine game(tuningFork);
    const StereoSamples samples = Synthesise(*Assets::Find<AudioClip>("Fork"));
    int cycles = 0;
    // Counts rising zero crossings of the left channel, one per cycle; the margin of 1 below
    // allows for a crossing lost at an end.
    for (size_t index = 1; index < samples.size(); ++index) cycles += samples[index - 1].x < 0 && samples[index].x >= 0;
    EXPECT_NEAR(cycles, 440, 1);
}

TEST(Synthesiser, EveryClipOfTheGameIsAudibleAndClean) {
    TestEngine game(ReadContentFolder(VELMORA_SOUND_RECIPES), nullptr);
    // Without this an empty folder would pass, as the loop would have nothing to check.
    ASSERT_FALSE(Assets::AllOf<AudioClip>().empty());
    for (Ref<AudioClip> clip : Assets::AllOf<AudioClip>()) {
        SCOPED_TRACE(clip->assetName);
        const StereoSamples samples = Synthesise(*clip);
        const auto count = static_cast<float>(samples.size());
        EXPECT_NEAR(count / soundSampleRate, clip->Length(), 0.001f);

        float peak = 0, power = 0;
        Vec2 sum{0};
        for (size_t index = 0; index < samples.size(); ++index) {
            peak = std::max(peak, Level(samples[index]));
            // Halved to average the two channels, so the root taken below is the level of the
            // whole clip.
            power += SqrLength(samples[index]) / 2;
            sum += samples[index];
        }
        EXPECT_LT(peak, 0.71f) << "no room left for other sounds";
        EXPECT_GT(std::sqrt(power / count), 0.005f) << "too quiet";
        EXPECT_LT(Level(sum / count), 0.001f) << "off centre";

        if (clip->isSeamless) {
            const LoopSeam seam = MeasureSeam(samples, *clip);
            EXPECT_TRUE(seam.IsSeamless()) << "the level jumps " << seam.levelJump << " dB at the seam and "
                                           << seam.usualLevelJump << " dB at a bar line; the wave " << seam.waveJump;
        } else {
            EXPECT_LT(Level(samples.front()), 0.001f) << "a click at the start";
            // Takes the loudest of the last 441 samples, and needs a clip at least that long.
            const float tail = Level(*std::ranges::max_element(samples.end() - 441, samples.end(), {}, Level));
            EXPECT_LT(tail, peak / 50) << "cut off while it still sounds";
        }
        if (clip->assetName.ends_with("Tune")) EXPECT_TRUE(clip->isSeamless && clip->Length() >= 45);
    }
}

TEST(Synthesiser, TheDevicePlaysItsFilesAndWhatIsMissingCostsOneWarning) {
    TestEngine game(tuningFork);
    const AudioClip& fork = *Assets::Find<AudioClip>("Fork");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // speaker opens the folder.
    std::ofstream(game.dataFolder.path + "/Fork.wav", std::ios::binary) << EncodeWav(Synthesise(fork));

    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_EQ(OpenDeviceSpeaker(game.dataFolder.path), nullptr);
    EXPECT_EQ(game.log.warnings.size(), 1u);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<Speaker> speaker = OpenDeviceSpeaker(game.dataFolder.path);
    // Cleared ahead of the assertion, which would leave the test, so that the setting does not
    // reach later tests.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(speaker, nullptr);
    // A hundred loops started and stopped must each get a channel, and a hundred attempts at the
    // missing file may add just one warning, making 2 with the one from the failed open.
    for (int round = 0; round < 100; ++round) {
        const Speaker::VoiceId voice = speaker->Start(fork, true, {0, 0});
        ASSERT_NE(voice, 0u) << "a loop that was faded out and stopped kept its channel";
        speaker->Stop(voice);
        EXPECT_EQ(speaker->Start(*Assets::Find<AudioClip>("Unrendered"), false, {}), 0u);
    }
    EXPECT_EQ(game.log.warnings.size(), 2u);
}

}  // namespace
}  // namespace Velmora
