/*
 * Sends a tone with a peak of 6 and then two quiet ones through one limiter, which carries its
 * state from call to call.
 */
#include "engine/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/speaker.h"

namespace Velmora {
namespace {

/// A second of a tone that is half as loud on the left.
std::vector<float> Tone(float level) {
    std::vector<float> samples;
    for (int frame = 0; frame < soundSampleRate; ++frame)
        for (const float ear : {0.5f, 1.0f}) samples.push_back(ear * level * std::sin(0.05f * frame));
    return samples;
}

TEST(Limiter, HoldsAPileOfSoundsUnderTheCeilingAndThenLeavesQuietOnesAlone) {
    Limiter limiter;
    std::vector<float> loud = Tone(6);
    limiter.Apply(loud);
    EXPECT_NEAR(std::ranges::max(loud), Limiter::ceiling, 1e-4);
    EXPECT_NEAR(std::ranges::min(loud), -Limiter::ceiling, 1e-4);
    // These are the right and left samples of frame 1000; their ratio survives only if both ears
    // get the same gain.
    EXPECT_FLOAT_EQ(loud[2001], 2 * loud[2000]);

    for (const bool hasRecovered : {false, true}) {
        std::vector<float> quiet = Tone(0.5f);
        limiter.Apply(quiet);
        // The first quiet second is still altered while the gain recovers; the second must come
        // out exactly as it went in.
        EXPECT_EQ(quiet == Tone(0.5f), hasRecovered);
    }
}

}  // namespace
}  // namespace Velmora
