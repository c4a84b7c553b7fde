/*
 * Turns a clip into finished stereo samples. Synthesise sums the tracks into one mix while
 * AddTrack also gathers a mono send, which AddRoom turns into echoes on top of that mix. The
 * offset and treble filters then run over the mix and its tail. CutToLength must follow them,
 * since it folds or drops whatever rings past the end, and SetPeak comes last because the earlier
 * steps change the level.
 */
#include "sound/synthesiser.h"

#include <array>
#include <map>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/instrument.h"
#include "engine/audio/notation.h"
#include "engine/audio/speaker.h"
#include "sound/tone_renderer.h"

namespace Velmora {
namespace {

// Rounds to the nearest sample, so that a product falling just short of a whole number does not
// lose one.
size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(double{seconds} * soundSampleRate)); }

/// Adds a track to the mix and to what is sent into the room. Both grow to hold its last note.
void AddTrack(const AudioClip& clip, const Track& track, StereoSamples& mix, std::vector<float>& sent) {
    const float beatTime = 60 / clip.tempo;
    // Pan -1 gives angle 0 and the left ear alone, and 1 gives the right. The centre gives each
    // ear 0.707, so the power stays the same wherever the track sits.
    const float angle = (Clamp(track.pan, -1.0f, 1.0f) + 1) * pi / 4;
    const Vec2 sides{std::cos(angle), std::sin(angle)};
    // Notes of the same pitch and length share one rendering. Strength is left out of the key
    // because it is applied while mixing.
    std::map<std::pair<float, float>, std::vector<float>> rendered;
    for (const Note& note : ParseNotes(track, clip.beatsPerBar)) {
        std::vector<float>& samples = rendered[{note.pitch, note.length}];
        if (samples.empty()) samples = RenderNote(*track.instrument, note.pitch, note.length * beatTime);
        const size_t start = SampleCount(note.start * beatTime);
        // Only ever grows, as an earlier note or track may ring longer than this one.
        mix.resize(std::max(mix.size(), start + samples.size()));
        sent.resize(mix.size());
        for (size_t index = 0; index < samples.size(); ++index) {
            const float value = samples[index] * note.strength * track.gain;
            mix[start + index] += sides * value;
            sent[start + index] += value * track.room;
        }
    }
}

/// Eight delay lines that feed each other, each losing its high notes first.
void AddRoom(std::vector<float> sent, float roomTime, StereoSamples& mix) {
    // The lengths are primes, so the echoes of different lines seldom fall on the same sample.
    constexpr std::array<size_t, 8> lengths = {887, 1153, 1429, 1699, 2011, 2357, 2731, 3163};
    struct Line {
        std::vector<float> delayed;
        size_t at = 0;
        float feedback = 0;
        float output = 0;
    };
    std::array<Line, lengths.size()> lines;
    for (size_t index = 0; index < lines.size(); ++index) {
        lines[index].delayed.resize(lengths[index]);
        // The gain for one trip that adds up to a fall of 60 dB over roomTime. A line a tenth as
        // long as roomTime gets 0.001 to the power 0.1, about 0.5.
        lines[index].feedback = std::pow(0.001f, static_cast<float>(lengths[index]) / (roomTime * soundSampleRate));
    }

    mix.resize(mix.size() + SampleCount(roomTime));
    sent.resize(mix.size());
    for (size_t sample = 0; sample < mix.size(); ++sample) {
        // All outputs are worked out before any line is written, because each input below needs
        // the outputs of the whole set.
        float sum = 0;
        for (Line& line : lines) {
            line.output += 0.55f * (line.delayed[line.at] * line.feedback - line.output);
            sum += line.output;
        }
        for (size_t index = 0; index < lines.size(); ++index) {
            Line& line = lines[index];
            const float input = index & 2 ? -sent[sample] : sent[sample];
            // Swapping the lines and taking off a quarter of the sum keeps the energy unchanged: a
            // lone output of 1 returns as one 0.75 and seven of -0.25, whose squares add up to 1.
            // The decay therefore comes from feedback and the smoothing alone.
            line.delayed[line.at] = input + lines[(index + 3) % lines.size()].output - sum * 2 / lines.size();
            if (++line.at == line.delayed.size()) line.at = 0;
            mix[sample][index % 2] += 0.35f * line.output;
        }
    }
}

/// Takes out the offset and the rumble below hearing, which would only use up level.
void RemoveOffset(StereoSamples& mix) {
    constexpr float rate = 2 * pi * 25 / soundSampleRate;
    Vec2 offset{0};
    for (Vec2& sample : mix) {
        // A running average with a time constant of about 6 ms, so it follows only slow movement.
        offset += (sample - offset) * rate;
        sample -= offset;
    }
}

/// A high shelf from about 2 kHz up, of `decibels` (the usual two-pole shelf, with the gentlest slope that does not
/// overshoot).
void LiftTreble(float decibels, StereoSamples& mix) {
    if (decibels == 0) return;
    constexpr double corner = 2 * std::numbers::pi * 2000 / soundSampleRate;
    // Divided by 40, not 20, because the shelf's full gain is the square of this: 6 dB gives 1.41
    // here and 2 at the top.
    const double amplitude = std::pow(10.0, decibels / 40.0);
    const double cosine = std::cos(corner), alpha = std::sin(corner) / std::sqrt(2.0);
    const double root = 2 * std::sqrt(amplitude) * alpha;
    const double b0 = amplitude * ((amplitude + 1) + (amplitude - 1) * cosine + root);
    const double b1 = -2 * amplitude * ((amplitude - 1) + (amplitude + 1) * cosine);
    const double b2 = amplitude * ((amplitude + 1) + (amplitude - 1) * cosine - root);
    const double a0 = (amplitude + 1) - (amplitude - 1) * cosine + root;
    const double a1 = 2 * ((amplitude - 1) - (amplitude + 1) * cosine);
    const double a2 = (amplitude + 1) - (amplitude - 1) * cosine - root;
    for (int ear : {0, 1}) {
        double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
        for (Vec2& sample : mix) {
            const double in = sample[ear];
            const double out = (b0 * in + b1 * in1 + b2 * in2 - a1 * out1 - a2 * out2) / a0;
            in2 = std::exchange(in1, in);
            out2 = std::exchange(out1, out);
            sample[ear] = static_cast<float>(out);
        }
    }
}

void CutToLength(const AudioClip& clip, StereoSamples& mix) {
    // At least one sample, which keeps the remainder below from dividing by zero.
    const size_t length = std::max<size_t>(SampleCount(clip.Length()), 1);
    // Lays the tail over the start, as it would sound on the next pass: with a length of 1000,
    // samples 1003 and 2003 both land on 3. This has to happen before the resize drops them.
    if (clip.isSeamless)
        for (size_t index = length; index < mix.size(); ++index) mix[index % length] += mix[index];
    mix.resize(length);
    if (clip.isSeamless) return;
    // A straight fade over the last eighth that ends on exactly zero. Below 8 samples there is no
    // fade.
    const size_t fade = length / 8;
    for (size_t index = 0; index < fade; ++index)
        mix[length - 1 - index] *= static_cast<float>(index) / static_cast<float>(fade);
}

void SetPeak(float decibels, StereoSamples& mix) {
    float loudest = 0;
    for (Vec2 sample : mix) loudest = std::max({loudest, std::abs(sample.x), std::abs(sample.y)});
    // Silence has no peak to scale by and would divide by zero.
    if (loudest == 0) return;
    const float gain = std::pow(10.0f, decibels / 20) / loudest;
    for (Vec2& sample : mix) sample *= gain;
}

}  // namespace

StereoSamples Synthesise(const AudioClip& clip) {
    StereoSamples mix;
    std::vector<float> sent;
    for (const Track& track : clip.tracks) AddTrack(clip, track, mix, sent);
    AddRoom(std::move(sent), clip.roomTime, mix);
    RemoveOffset(mix);
    LiftTreble(clip.treble, mix);
    CutToLength(clip, mix);
    SetPeak(clip.peak, mix);
    return mix;
}

}  // namespace Velmora
