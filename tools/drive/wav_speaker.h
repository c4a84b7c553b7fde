// A speaker for measuring the game's sound. It mixes the rendered files as the device does (a volume and a pan for each
// voice, a short fade when one is stopped, the limiter on the sum), in step with the driver's frames rather than a
// sound card's clock, and writes what a person would have heard to a WAV file with a report of its levels.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/limiter.h"
#include "engine/audio/speaker.h"
#include "sound/wav_file.h"

namespace Velmora {

class WavSpeaker final : public Speaker {
public:
    /// `soundFolder` holds one WAV file for each clip, as the build writes them.
    explicit WavSpeaker(std::string soundFolder);

    VoiceId Start(const AudioClip& clip, bool repeats, StereoGain gain) override;
    void SetGain(VoiceId voice, StereoGain gain) override;
    void Stop(VoiceId voice) override;

    /// Mixes on until `seconds` of sound have been made in all.
    void RenderUntil(double seconds);
    /// Ends every voice. JSON: each clip's level as heard, the peak before and after the limiter and the share of
    /// treble.
    std::string Report();
    /// Ends every voice, and writes the mix to `path` and the report to `path` + ".json".
    void Write(const std::string& path);

private:
    struct Voice {
        VoiceId id;
        std::string clip;
        const StereoSamples* samples;
        bool repeats;
        Vec2 gain;
        size_t at = 0;
        /// Samples left of the fade after a stop, or none while it plays on.
        size_t fadeLeft = 0;
        // What the listener has heard of it so far.
        size_t startSample = 0;
        double windowSum = 0;
        size_t windowFill = 0;
        double loudestWindow = 0;
        double energy = 0;
        size_t length = 0;
    };
    struct Heard {
        std::string clip;
        bool repeats;
        double loudestWindow;
        double energy;
        size_t length;
    };

    const StereoSamples& Load(const std::string& name);
    Voice* Find(VoiceId id);
    /// Gives the next sample of the voice, false once it has ended.
    bool Play(Voice& voice, Vec2& sample);
    void Retire(const Voice& voice);

    std::string folder;
    /// Empty for a file that is missing.
    std::map<std::string, StereoSamples> files;
    std::vector<Voice> voices;
    std::vector<Heard> heard;
    /// Before the limiter and after it.
    StereoSamples sum, output;
    Limiter limiter;
    VoiceId lastVoice = 0;
};

}  // namespace Velmora
