// A synthesiser recipe: the tones that sound together for each note. Times are seconds and pitch changes semitones.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/assets/asset.h"

namespace Velmora {

enum class Waveform { Sine, Triangle, Saw, Square, Noise };
constexpr const char* NamesOf(Waveform) { return "Sine Triangle Saw Square Noise"; }

enum class ToneFilter { None, LowPass, BandPass, HighPass };
constexpr const char* NamesOf(ToneFilter) { return "None LowPass BandPass HighPass"; }

struct Tone {
    Waveform wave = Waveform::Sine;
    /// The frequency as a multiple of the note's.
    float ratio = 1;
    float gain = 1;

    float attack = 0.002f;
    /// The time in which the level falls 60 dB of the way to `sustain`.
    float decay = 0.3f;
    /// At 0 the tone rings out whatever the note's length. Above, it is held for the note and then released.
    float sustain = 0;
    float release = 0.1f;

    /// How far from the note the pitch starts, and the time in which it covers two thirds of the way there.
    Vec2 bend{0, 0.05f};
    /// Rate and depth.
    Vec2 vibrato{0};
    Vec2 tremolo{0};
    /// Frequency modulation: the modulator's ratio, its depth, and the time in which that dies away.
    Vec3 modulation{1, 0, 1};

    ToneFilter filter = ToneFilter::None;
    /// The frequency at which the filter starts, and the one towards which it sweeps.
    Vec2 cutoff{1000};
    float sweepTime = 0.1f;
    float resonance = 0.7f;

    void Describe(Fields& fields);
};

class Instrument : public Asset {
public:
    std::vector<Tone> tones;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

}  // namespace Velmora
