// A mixer's parameters on a logarithmic scale, as a volume slider wants them.
#pragma once

#include "engine/audio/audio_mixer.h"

namespace Velmora::AudioUtility {

/// A value of 0 or less counts as 0.001.
inline void SetFloatLog(Ref<AudioMixer> audioMixer, std::string_view paramName, float value, float multiplyBy) {
    audioMixer->SetFloat(paramName, std::log(value > 0 ? value : 0.001f) * multiplyBy);
}

/// The reverse; 0 when the mixer has no such parameter.
inline float GetFloatExp(Ref<AudioMixer> audioMixer, std::string_view paramName, float divideBy) {
    const std::optional<float> value = audioMixer->GetFloat(paramName);
    return value ? std::exp(*value / divideBy) : 0;
}

}  // namespace Velmora::AudioUtility
