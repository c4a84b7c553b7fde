// The text in which tracks are written: "C4 E4:2 -:1 | C4+E4+G4:4*0.5". A word is a pitch (C4, F#3, Bb5), several
// joined by "+", or "-" for a rest. ":" gives its length in steps and "*" its strength. "|" must fall on a bar line.
#pragma once

#include <vector>

namespace Velmora {

struct Track;

struct Note {
    /// Semitones, with middle C at 60.
    float pitch;
    /// Beats, as is the length.
    float start;
    float length;
    float strength;
};

/// Every note of a track, with its start, repeats and transposition applied. Throws for a word that it cannot read.
std::vector<Note> ParseNotes(const Track& track, float beatsPerBar);

}  // namespace Velmora
