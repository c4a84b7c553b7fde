/*
 * Renders a note as the sum of its instrument's tones, each passing from oscillator through filter
 * to envelope. AddTone works in blocks: pitch, modulation depth and filter tuning hold still
 * within a block, while the level slides in a straight line. The tones of a note draw on one noise
 * generator in turn, so reordering them changes how the noisy ones sound.
 */
#include "sound/tone_renderer.h"

#include <random>

#include "engine/audio/instrument.h"
#include "engine/audio/speaker.h"

namespace Velmora {
namespace {

constexpr float sampleTime = 1.0f / soundSampleRate;
// Stays below half the sample rate, where the tangent in Tune would grow without limit.
constexpr float highestFrequency = 0.4f * soundSampleRate;
/// Pitch and filter move slowly, so they are worked out once for this many samples.
constexpr int controlInterval = 16;

float Sine(float turns) { return std::sin(2 * pi * turns); }
// Brings negative phases into range too: -0.25 becomes 0.75. Modulation can push a phase below
// zero.
float Wrap(float turns) { return turns - std::floor(turns); }
/// What is left after `time` of something that falls 60 dB in `fallTime`.
float Fall(float time, float fallTime) { return std::exp(-6.91f * time / fallTime); }

/// A saw whose jump is rounded over one sample on each side, which keeps aliasing out.
float Saw(float phase, float step) {
    // Edge climbs from 0 to 1 towards the jump. With a step of 0.1, phase 0.95 gives 0.65 and
    // phase 0.05 gives -0.65, so the two sides meet at 0. Step must stay below half a turn, or the
    // rounded parts would overlap.
    const float edge = phase < step ? 1 - phase / step : phase > 1 - step ? 1 - (1 - phase) / step : 0;
    return 2 * phase - 1 + (phase < step ? edge * edge : -edge * edge);
}

float Oscillate(Waveform wave, float phase, float step, std::minstd_rand& noise) {
    switch (wave) {
        case Waveform::Sine: return Sine(phase);
        case Waveform::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
        case Waveform::Saw: return Saw(phase, step);
        // Two saws half a turn apart cancel to a level -1, then 1, with both jumps rounded.
        case Waveform::Square: return Saw(phase, step) - Saw(Wrap(phase + 0.5f), step);
        case Waveform::Noise:
            return static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::modulus / 2) - 1;
    }
    return 0;
}

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class SweptFilter {
public:
    // Leaves the two states alone, so a sweep carries on without a click. Call it before the first
    // Pass, as a scale of 0 lets nothing in.
    void Tune(float frequency, float resonance) {
        gain = std::tan(pi * std::min(frequency, highestFrequency) * sampleTime);
        damping = 1 / resonance;
        scale = 1 / (1 + gain * (gain + damping));
    }

    float Pass(ToneFilter kind, float input) {
        // High, band and low depend on each other within the same sample; scale solves that loop,
        // so that high + damping * band + low equals the input.
        const float high = (input - (gain + damping) * bandState - lowState) * scale;
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        return kind == ToneFilter::LowPass ? low : kind == ToneFilter::BandPass ? band : high;
    }

private:
    float gain = 0, damping = 0, scale = 0;
    float bandState = 0, lowState = 0;
};

// Rises along a quarter of a sine, then falls towards the sustain level. An attack of zero skips
// the first branch and its division. Release multiplies whatever level the note has reached.
float Envelope(const Tone& tone, float time, float heldSeconds) {
    float level = time < tone.attack ? Sine(time / tone.attack / 4)
                                     : Lerp(tone.sustain, 1.0f, Fall(time - tone.attack, tone.decay));
    if (tone.sustain > 0 && time > heldSeconds) level *= Fall(time - heldSeconds, tone.release);
    return level * (1 - tone.tremolo.y * (0.5f + 0.5f * Sine(tone.tremolo.x * time - 0.25f)));
}

void AddTone(const Tone& tone, float frequency, float heldSeconds, std::minstd_rand& noise,
             std::vector<float>& samples) {
    // Dropped rather than capped, since a capped tone would sound at a wrong pitch. Noise has no
    // pitch to lose.
    if (tone.wave != Waveform::Noise && frequency > highestFrequency) return;
    // A tone without sustain ignores how long the note is held.
    const float seconds = tone.sustain > 0 ? heldSeconds + tone.release : tone.attack + tone.decay;
    // Rounds up to whole blocks, always adding one: 100 samples become 7 blocks, or 112.
    const size_t blocks = static_cast<size_t>(seconds * soundSampleRate) / controlInterval + 1;
    samples.resize(std::max(samples.size(), blocks * controlInterval));

    SweptFilter filter;
    float phase = 0, modulatorPhase = 0, level = 0;
    for (size_t first = 0; first < blocks * controlInterval; first += controlInterval) {
        const float time = static_cast<float>(first) * sampleTime;
        const float semitones =
            tone.bend.x * std::exp(-time / tone.bend.y) + tone.vibrato.y * Sine(tone.vibrato.x * time);
        // In turns per sample, and at most 0.4 however far the bend reaches, which Saw relies on.
        const float step = std::min(frequency * std::exp2(semitones / 12), highestFrequency) * sampleTime;
        const float depth = tone.modulation.y * Fall(time, tone.modulation.z) / (2 * pi);
        // Aims at the envelope's value at the end of the block, so the level has no steps.
        // Starting from 0 keeps even an instant attack from clicking.
        const float levelStep =
            (Envelope(tone, time + controlInterval * sampleTime, heldSeconds) - level) / controlInterval;
        // Slides from cutoff.x to cutoff.y by equal ratios: from 4000 to 1000, it is at about 1665
        // after one sweepTime.
        filter.Tune(tone.cutoff.y * std::pow(tone.cutoff.x / tone.cutoff.y, std::exp(-time / tone.sweepTime)),
                    tone.resonance);

        for (size_t index = first; index < first + controlInterval; ++index) {
            // The modulator shifts only the phase that is read; the running phase advances evenly,
            // so the pitch holds.
            float value =
                Oscillate(tone.wave, depth > 0 ? Wrap(phase + depth * Sine(modulatorPhase)) : phase, step, noise);
            if (tone.filter != ToneFilter::None) value = filter.Pass(tone.filter, value);
            samples[index] += value * level * tone.gain;
            level += levelStep;
            phase = Wrap(phase + step);
            modulatorPhase = Wrap(modulatorPhase + step * tone.modulation.x);
        }
    }
}

}  // namespace

std::vector<float> RenderNote(const Instrument& instrument, float pitch, float heldSeconds) {
    const float frequency = 440 * std::exp2((pitch - 69) / 12);
    // Seeded by the pitch: every build sounds the same, and other pitches give other takes of a noise.
    std::minstd_rand noise(static_cast<uint32_t>(frequency * 1000) + 1);
    std::vector<float> samples;
    for (const Tone& tone : instrument.tones) AddTone(tone, frequency * tone.ratio, heldSeconds, noise, samples);
    return samples;
}

}  // namespace Velmora
