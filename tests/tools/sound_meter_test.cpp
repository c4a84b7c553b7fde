/*
 * Checks the sound measurements on tones made by formula, and the WAV encoding by a round trip.
 * Second builds the tones, whose known frequency, level and shape give the expected seam, energy
 * share and decibels.
 */
#include "sound/sound_meter.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/speaker.h"
#include "sound/wav_file.h"

namespace Velmora {
namespace {

/// A second of a tone whose level at each moment, from 0 to 1 through the second, `shape` gives.
StereoSamples Second(float frequency, float (*shape)(float)) {
    StereoSamples samples(soundSampleRate);
    for (size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) / soundSampleRate;
        // The cosine starts at its peak, so a tone that ends half a cycle off meets its start from
        // the opposite peak. One value fills both channels.
        samples[index] = Vec2{shape(time) * std::cos(2 * pi * frequency * time) / 2};
    }
    return samples;
}

TEST(SoundMeter, HearsALoopBeginAgainWhenItFadesOrClicks) {
    const AudioClip clip;
    struct Case {
        const char* name;
        StereoSamples loop;
        bool isSeamless;
    };
    // 441 Hz fits whole cycles into the second, and 440.5 leaves half a cycle over. The second
    // tone has level 1 at both ends, so its change inside the loop must not count as a seam,
    // unlike the fade from 1 to 0.
    const Case cases[] = {
        {"a steady tone of whole cycles", Second(441, [](float) { return 1.0f; }), true},
        {"a tone that slowly swells and falls back",
         Second(441, [](float time) { return 1 - std::sin(pi * time) / 2; }), true},
        {"a tone that dies away", Second(441, [](float time) { return 1 - time; }), false},
        {"a tone that ends half a cycle off", Second(440.5f, [](float) { return 1.0f; }), false},
    };
    for (const Case& loop : cases) EXPECT_EQ(MeasureSeam(loop.loop, clip).IsSeamless(), loop.isSeamless) << loop.name;
}

TEST(SoundMeter, SplitsTheEnergyAtAFrequency) {
    const StereoSamples low = Second(1000, [](float) { return 1.0f; });
    StereoSamples both = Second(4000, [](float) { return 1.0f; });
    for (size_t index = 0; index < both.size(); ++index) both[index] += low[index];
    EXPECT_NEAR(ShareAbove(low, 2000), 0, 0.001);
    EXPECT_NEAR(ShareAbove(both, 2000), 0.5, 0.01);
    // A sine of amplitude 0.5 has mean power 0.5 * 0.5 / 2 = 0.125, which is -9.03 dB.
    EXPECT_NEAR(Decibels(MeanPower(low)), -9.03f, 0.01f) << "half the amplitude, and the power of a sine";
}

TEST(WavFile, ReadsBackWhatItWritesAndNothingElse) {
    // The last sample lies outside the range and must come back clamped to 1 and -1.
    const StereoSamples samples = {Vec2{0}, {0.5f, -0.25f}, {1, -1}, {2, -2}};
    const StereoSamples read = DecodeWav(EncodeWav(samples));
    ASSERT_EQ(read.size(), samples.size());
    for (size_t index = 0; index < read.size(); ++index)
        EXPECT_LT(glm::length(read[index] - glm::clamp(samples[index], -1.0f, 1.0f)), 1e-4f) << index;
    EXPECT_THROW(DecodeWav("RIFF"), std::runtime_error);
}

}  // namespace
}  // namespace Velmora
