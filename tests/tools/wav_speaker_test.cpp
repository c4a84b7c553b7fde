/*
 * Renders voices to a wav file, reads it back and checks the samples and the report beside it. The
 * tests move time on with RenderUntil and start or stop voices between those calls. A voice id of
 * 0 means that nothing was started.
 */
#include "drive/wav_speaker.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "support/temporary_folder.h"

namespace Velmora {
namespace {

std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// A folder with one rendered clip: a thousand samples of a steady level, which makes each voice's share plain.
struct SpeakerFolder {
    TemporaryFolder folder;
    AudioClip hum;

    SpeakerFolder() {
        hum.assetName = "Hum";
        // The temporary stream closes at the end of this statement, so the clip is complete on
        // disk before any speaker looks for it.
        std::ofstream(folder.path + "/Hum.wav", std::ios::binary) << EncodeWav(StereoSamples(1000, {0.5f, 0.25f}));
    }
    StereoSamples Mix(WavSpeaker& speaker) const {
        // Write also leaves mix.wav.json next to the mix, so a test must call Mix before it reads
        // the report.
        speaker.Write(folder.path + "/mix.wav");
        return DecodeWav(ReadFile(folder.path + "/mix.wav"));
    }
};

TEST(WavSpeaker, RepeatsPansAndFadesAVoiceAsTheDeviceDoes) {
    SpeakerFolder files;
    WavSpeaker speaker(files.folder.path);
    const Speaker::VoiceId voice = speaker.Start(files.hum, true, {1, 0.5f});
    speaker.RenderUntil(5000.0 / soundSampleRate);
    speaker.Stop(voice);
    speaker.RenderUntil(8000.0 / soundSampleRate);
    const StereoSamples mix = files.Mix(speaker);

    ASSERT_EQ(mix.size(), 8000u);
    const Vec2 heard{0.5f, 0.25f * 128 / 255};
    // Samples 999 and 1000 lie on either side of the clip's seam, so a gap or click in the repeat
    // would show here.
    for (const size_t index : {0, 999, 1000, 4999}) EXPECT_LT(glm::length(mix[index] - heard), 1e-4f) << index;
    EXPECT_LT(glm::length(mix[5000 + soundSampleRate / 40] - heard / 2.0f), 1e-3f) << "halfway through the fade";
    EXPECT_EQ(mix[5000 + soundSampleRate / 20], Vec2{0}) << "after the fade";

    const nlohmann::json report = nlohmann::json::parse(ReadFile(files.folder.path + "/mix.wav.json"));
    EXPECT_EQ(report["clips"]["Hum"]["voices"], 1);
    // Loudness is mean power over both sides: (0.25 + 0.0158) / 2 = 0.133, about -8.8 dB.
    EXPECT_NEAR(report["clips"]["Hum"]["loudest"].get<float>(), 10 * std::log10(SqrLength(heard) / 2), 0.01f);
    EXPECT_LT(report["peak"].get<float>(), -5.9f);
}

TEST(WavSpeaker, PlaysNothingForAMissingFileOrAFullSetOfChannels) {
    SpeakerFolder files;
    WavSpeaker speaker(files.folder.path);
    AudioClip missing;
    missing.assetName = "Missing";
    EXPECT_EQ(speaker.Start(missing, false, {}), 0u);
    for (int voice = 0; voice < 48; ++voice) EXPECT_NE(speaker.Start(files.hum, false, {0.01f, 0.01f}), 0u);
    EXPECT_EQ(speaker.Start(files.hum, false, {}), 0u);
    // At any sample rate above 10000, a thousand samples end within 0.1 seconds, which frees the
    // channels.
    speaker.RenderUntil(0.1);
    EXPECT_NE(speaker.Start(files.hum, false, {}), 0u) << "the voices have ended";
}

}  // namespace
}  // namespace Velmora
