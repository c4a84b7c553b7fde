/*
 * Scales each stereo pair by a peak that carries over between calls.
 */
#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/speaker.h"

namespace Velmora {

void Limiter::Apply(std::span<float> samples) {
    constexpr float releaseSeconds = 0.3f;
    constexpr float decay = 1 - 1 / (releaseSeconds * soundSampleRate);
    for (size_t left = 0; left + 1 < samples.size(); left += 2) {
        // With `ceiling` as its lower bound the gain never exceeds 1; a peak of 1.9 gives 0.5.
        peak = std::max({peak * decay, std::abs(samples[left]), std::abs(samples[left + 1]), ceiling});
        const float gain = ceiling / peak;
        samples[left] *= gain;
        samples[left + 1] *= gain;
    }
}

}  // namespace Velmora
