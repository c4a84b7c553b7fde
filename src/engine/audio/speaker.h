// The sound output that a host may supply. Nothing that it does feeds back into the game.
#pragma once

#include <cstdint>

namespace Velmora {

class AudioClip;

/// Of the rendered files and of the device.
inline constexpr int soundSampleRate = 44100;

/// From 0 to 1 for each ear.
struct StereoGain {
    float left = 1;
    float right = 1;
};

class Speaker {
public:
    /// Never 0 for a voice that started. Calls with 0, or for a voice that has ended, do nothing.
    using VoiceId = uint64_t;

    virtual ~Speaker() = default;

    /// A voice that does not repeat ends by itself.
    virtual VoiceId Start(const AudioClip& clip, bool repeats, StereoGain gain) = 0;
    virtual void SetGain(VoiceId voice, StereoGain gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

}  // namespace Velmora
