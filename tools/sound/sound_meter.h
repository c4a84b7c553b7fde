// Measures of a stretch of sound: how loud it is, how much of it is treble, and whether a loop can be heard to begin
// again. The measuring speaker and the tests of the synthesiser share them.
#pragma once

#include <span>
#include <vector>

#include "base/math.h"

namespace Velmora {

/// A tenth of a second, about as long as the ear takes to judge how loud a sound is.
inline constexpr size_t loudnessWindow = 4410;

/// Of a power, with silence at -120.
float Decibels(double power);
/// The mean square of both ears.
double MeanPower(std::span<const Vec2> samples);
/// The share of the energy, from 0 to 1, at or above `frequency` hertz.
double ShareAbove(std::span<const Vec2> samples, float frequency);

class AudioClip;

struct LoopSeam {
    /// How far the level moves from the last tenth of a second to the first, in decibels either way.
    float levelJump = 0;
    /// How far it moves across the clip's other bar lines, or its other tenths of a second when it has few bars, half
    /// the time at most.
    float usualLevelJump = 0;
    /// The step of the waveform across the seam, against the steepest that one sample in a thousand takes inside.
    float waveJump = 0;

    /// Neither a change of level nor a click stands out where the loop begins again.
    bool IsSeamless() const { return levelJump <= usualLevelJump && waveJump <= 1; }
};

/// Of a clip rendered to `loop`.
LoopSeam MeasureSeam(std::span<const Vec2> loop, const AudioClip& clip);

}  // namespace Velmora
