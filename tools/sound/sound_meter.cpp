/*
 * Measures rendered stereo sound: its power, the share of its energy above a frequency and how
 * well a loop joins its end to its start. ShareAbove sends overlapping blocks of each ear through
 * Transform and adds up the energies. MeasureSeam holds the jump at the seam against jumps inside
 * the same loop, so that a loop with a strong beat is compared with itself. Nothing is kept
 * between calls.
 */
#include "sound/sound_meter.h"

#include <algorithm>
#include <complex>

#include "engine/audio/audio_clip.h"
#include "engine/audio/speaker.h"

namespace Velmora {
namespace {

// Must stay a power of two for Transform.
constexpr size_t spectrumLength = 4096;

// Takes a copy, since nth_element reorders it. `share` runs from 0 to 1 and the place is rounded
// down: a share of 0.5 of four values gives the second smallest.
float Percentile(std::vector<float> values, float share) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<ptrdiff_t>(share * static_cast<float>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

/// In place, for a length that is a power of two.
void Transform(std::vector<std::complex<double>>& values) {
    const size_t count = values.size();
    // Puts each value at the place whose bits are its own in reverse, by counting with the carry
    // running down from the top bit: for 8 values, 1, 2, 3, 4 go to 4, 2, 6, 1. Swapping only when
    // `index` is the smaller keeps a pair from being swapped back.
    for (size_t index = 1, reversed = 0; index < count; ++index) {
        size_t bit = count >> 1;
        for (; reversed & bit; bit >>= 1) reversed ^= bit;
        reversed ^= bit;
        if (index < reversed) std::swap(values[index], values[reversed]);
    }
    // Joins neighbouring spectra of half the length into one, from pairs up to the whole. Both
    // inputs are read before either is overwritten.
    for (size_t length = 2; length <= count; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (size_t start = 0; start < count; start += length) {
            std::complex<double> factor = 1;
            for (size_t index = 0; index < length / 2; ++index, factor *= turn) {
                const std::complex<double> even = values[start + index];
                const std::complex<double> odd = values[start + index + length / 2] * factor;
                values[start + index] = even + odd;
                values[start + index + length / 2] = even - odd;
            }
        }
    }
}

}  // namespace

// Silence gives -120 rather than minus infinity, which also keeps differences between two levels
// finite.
float Decibels(double power) { return power > 1e-12 ? static_cast<float>(10 * std::log10(power)) : -120; }

double MeanPower(std::span<const Vec2> samples) {
    double sum = 0;
    // Halved for the mean of the two ears, so a constant 1 in both gives a power of 1, or 0 dB.
    for (Vec2 sample : samples) sum += double{SqrLength(sample)} / 2;
    return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

// A sound shorter than one block gives 0.
double ShareAbove(std::span<const Vec2> samples, float frequency) {
    const auto firstHigh = static_cast<size_t>(std::ceil(frequency * spectrumLength / soundSampleRate));
    double high = 0, all = 0;
    std::vector<std::complex<double>> values(spectrumLength);
    for (size_t start = 0; start + spectrumLength <= samples.size(); start += spectrumLength / 2) {
        for (int ear : {0, 1}) {
            for (size_t index = 0; index < spectrumLength; ++index) {
                // Fades each block to nothing at its ends, as a hard cut would spread energy into
                // the treble. Blocks overlap by half, so what one fades the next one brings out.
                const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * index / spectrumLength);
                values[index] = window * samples[start + index][ear];
            }
            Transform(values);
            // The lowest band holds the offset, which is not heard.
            for (size_t bin = 1; bin <= spectrumLength / 2; ++bin) {
                // Only the lower half of the bins is summed, as for real samples the upper half
                // mirrors it.
                const double energy = std::norm(values[bin]);
                all += energy;
                if (bin >= firstHigh) high += energy;
            }
        }
    }
    return all > 0 ? high / all : 0;
}

LoopSeam MeasureSeam(std::span<const Vec2> loop, const AudioClip& clip) {
    // A shorter loop would have the windows on either side of the seam overlap.
    if (loop.size() < 2 * loudnessWindow) return {};
    // The level on either side of a point, as heard when the loop repeats.
    const auto jumpAt = [loop](size_t point) {
        double before = 0, after = 0;
        for (size_t index = 0; index < loudnessWindow; ++index) {
            // Adding the loop's size first keeps the unsigned index from going below zero at point
            // 0, where this reads the loop's end.
            before += SqrLength(loop[(point + loop.size() - 1 - index) % loop.size()]);
            after += SqrLength(loop[(point + index) % loop.size()]);
        }
        return std::abs(Decibels(after) - Decibels(before));
    };
    const double bar = clip.beatsPerBar * 60 / clip.tempo * soundSampleRate;
    // Loops of four bars or more are compared from bar to bar, where the beat falls as it does at
    // the seam: four bars give three points. Shorter ones are sampled at every window.
    const double period = loop.size() >= 4 * bar ? bar : loudnessWindow;
    std::vector<float> jumps, steps;
    for (double point = period; point + loudnessWindow <= loop.size(); point += period)
        jumps.push_back(jumpAt(static_cast<size_t>(std::lround(point))));
    for (size_t index = 1; index < loop.size(); ++index) {
        const Vec2 step = glm::abs(loop[index] - loop[index - 1]);
        steps.push_back(std::max(step.x, step.y));
    }
    const Vec2 seamStep = glm::abs(loop.front() - loop.back());
    // Leaves out the steepest thousandth of the steps, so a few clicks do not excuse a rough seam.
    // A `waveJump` of 1 is as steep as this step.
    const float steepest = Percentile(std::move(steps), 0.999f);
    return {
        .levelJump = jumpAt(0),
        .usualLevelJump = Percentile(std::move(jumps), 0.5f),
        .waveJump = steepest > 0 ? std::max(seamStep.x, seamStep.y) / steepest : 0,
    };
}

}  // namespace Velmora
