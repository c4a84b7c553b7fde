/*
 * Looks up a group's named parameters, changes those that exist, and turns its decibels into a
 * factor.
 */
#include "engine/audio/audio_mixer.h"

namespace Velmora {

bool AudioMixer::SetFloat(std::string_view name, float value) {
    for (auto& [parameter, stored] : parameters) {
        if (parameter != name) continue;
        stored = value;
        return true;
    }
    return false;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const float* value = parameters.Find(name);
    return value ? std::optional(*value) : std::nullopt;
}

// -20 dB gives 0.1; a missing "Volume" counts as 0 dB, a factor of 1.
float AudioMixer::Gain() const { return std::pow(10.0f, GetFloat("Volume").value_or(0) / 20); }

}  // namespace Velmora
