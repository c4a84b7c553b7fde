/*
 * Turns a track's lines into timed notes. Each word loses its strength and length, then splits
 * into pitches that share one start, and its length moves the beat on. A "|" adds nothing and only
 * checks the beat.
 */
#include "engine/audio/notation.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/audio/audio_clip.h"

namespace Velmora {
namespace {

/// Cuts the number that follows `mark` off the end of the word. 1 when there is none.
float TakeFactor(std::string_view& word, char mark) {
    const size_t at = word.find(mark);
    if (at == std::string_view::npos) return 1;
    float value = 0;
    const char* end = word.data() + word.size();
    // The number must reach the end of the word, and the negated test refuses NaN too.
    if (std::from_chars(word.data() + at + 1, end, value).ptr != end || !(value > 0))
        throw std::invalid_argument(fmt::format("\"{}\" needs a number above 0 after \"{}\".", word, mark));
    word = word.substr(0, at);
    return value;
}

float ParsePitch(std::string_view name) {
    // A letter's index here is its semitone above C: D is 2, F is 5, B is 11.
    constexpr std::string_view scale = "C D EF G A B";
    const bool isAltered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !isAltered) || scale.find(name[0]) == scale.npos || name.back() < '0' || name.back() > '9')
        throw std::invalid_argument(fmt::format("\"{}\" is not a pitch.", name));
    const int alteration = !isAltered ? 0 : name[1] == '#' ? 1 : -1;
    // C4 gives 5 * 12 + 0 = 60, and F#3 gives 4 * 12 + 5 + 1 = 54.
    return static_cast<float>((name.back() - '0' + 1) * 12 + static_cast<int>(scale.find(name[0])) + alteration);
}

/// Adds a word's notes and gives its length in beats.
float AddWord(std::string_view word, const Track& track, float beat, std::vector<Note>& notes) {
    // Strength must go first, since a factor is read up to the end of the word: "E4:2*0.5" becomes
    // "E4:2", then "E4".
    const float strength = TakeFactor(word, '*');
    const float length = TakeFactor(word, ':') * track.step;
    if (word == "-") return length;
    // `<=` lets a trailing "+" yield an empty name, which `ParsePitch` refuses.
    for (size_t from = 0; from <= word.size();) {
        const size_t to = std::min(word.find('+', from), word.size());
        notes.push_back({ParsePitch(word.substr(from, to - from)) + track.transpose, beat, length, strength});
        from = to + 1;
    }
    return length;
}

}  // namespace

std::vector<Note> ParseNotes(const Track& track, float beatsPerBar) {
    std::vector<Note> notes;
    // Runs on through lines and repeats, so bar lines count from beat 0 and not from the track's
    // start.
    double beat = track.start;
    for (int pass = 0; pass < track.repeat; ++pass) {
        for (const std::string& line : track.notes) {
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                if (word != "|")
                    beat += AddWord(word, track, static_cast<float>(beat), notes);
                else if (std::abs(std::remainder(beat, beatsPerBar)) > 0.01)
                    throw std::invalid_argument(fmt::format("A bar of \"{}\" ends at beat {:g}.", line, beat));
            }
        }
    }
    return notes;
}

}  // namespace Velmora
