// A sound effect or a tune: tracks of notes for synthesised instruments. The build renders each clip to a file for the
// speaker; the game itself only needs its length. content/sounds/README.md describes the format.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Velmora {

class Instrument;

struct Track {
    Ref<Instrument> instrument;
    /// Lines of notation, played one after another; see `ParseNotes`.
    std::vector<std::string> notes = {"C4"};
    /// The beat at which the track comes in.
    float start = 0;
    /// The beats of a note that gives no length.
    float step = 1;
    int repeat = 1;
    /// Semitones.
    float transpose = 0;
    float gain = 1;
    /// From -1, left, to 1.
    float pan = 0;
    /// How much of the track reaches the reverberation.
    float room = 0;

    void Describe(Fields& fields);
};

class AudioClip : public Asset {
public:
    /// Beats a minute. Effects leave it at 60, so that their beats are seconds.
    float tempo = 60;
    float beats = 1;
    float beatsPerBar = 4;
    /// What rings past the end is heard at the start, so that the clip repeats without a seam.
    bool isSeamless = false;
    /// The level of the loudest sample, in decibels below full scale.
    float peak = -6;
    /// Seconds in which the reverberation dies away.
    float roomTime = 1;
    /// Decibels by which what lies above about 2 kHz is lifted: the bite of the notes and the air of the room, which
    /// would otherwise drown under the bass.
    float treble = 0;
    std::vector<Track> tracks;

    /// Seconds.
    float Length() const { return beats * 60 / tempo; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

}  // namespace Velmora
