/*
 * Names the fields of an instrument and its tones, and reports tones with values that must be
 * positive but are not.
 */
#include "engine/audio/instrument.h"

#include "base/fields.h"

namespace Velmora {

void Tone::Describe(Fields& fields) {
    fields("wave", wave)("ratio", ratio)("gain", gain);
    fields("attack", attack)("decay", decay)("sustain", sustain)("release", release);
    fields("bend", bend)("vibrato", vibrato)("tremolo", tremolo)("modulation", modulation);
    fields("filter", filter)("cutoff", cutoff)("sweepTime", sweepTime)("resonance", resonance);
}

void Instrument::Describe(Fields& fields) { fields("tones", tones); }

void Instrument::Validate(std::vector<std::string>& problems) {
    for (const Tone& tone : tones) {
        // One minimum stands for the whole group, so a tone adds at most one problem however many
        // values are wrong. `bend.y` and `modulation.z` are times; a `sustain` of 0 is allowed.
        const float least = std::min({tone.ratio, tone.attack, tone.decay, tone.release, tone.bend.y, tone.modulation.z,
                                      tone.cutoff.x, tone.cutoff.y, tone.sweepTime, tone.resonance});
        if (least <= 0) problems.push_back("A tone's ratio, times, cutoff and resonance must be above 0.");
    }
}

}  // namespace Velmora
