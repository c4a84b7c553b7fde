/*
 * Lists the fields that content may set on a clip and its tracks, and checks the values once they
 * are read, collecting every problem found instead of stopping at the first.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include "base/fields.h"
#include "engine/audio/notation.h"

namespace Velmora {

// The quoted names are the keys written in content, so renaming one makes existing files fail with
// an unknown field.
void Track::Describe(Fields& fields) {
    fields("instrument", instrument)("notes", notes)("start", start)("step", step)("repeat", repeat);
    fields("transpose", transpose)("gain", gain)("pan", pan)("room", room);
}

void AudioClip::Describe(Fields& fields) {
    fields("tempo", tempo)("beats", beats)("beatsPerBar", beatsPerBar)("isSeamless", isSeamless);
    fields("peak", peak)("roomTime", roomTime)("treble", treble)("tracks", tracks);
}

void AudioClip::Validate(std::vector<std::string>& problems) {
    if (std::min({tempo, beats, beatsPerBar, roomTime}) <= 0)
        problems.push_back("Tempo, beats, beatsPerBar and roomTime must be above 0.");
    if (peak >= 0) problems.push_back("The peak must be below 0 dB.");
    for (const Track& track : tracks) {
        if (!track.instrument) problems.push_back("A track has no instrument.");
        if (track.step <= 0) problems.push_back("A track's step must be above 0.");
        try {
            // Only the start counts: in a clip of 4 beats a note at 3.5 may ring past the end, but
            // one at 4 is refused.
            const auto isOutside = [this](const Note& note) { return note.start < 0 || note.start >= beats; };
            if (std::ranges::any_of(ParseNotes(track, beatsPerBar), isOutside))
                problems.push_back("A track has notes outside the clip.");
        } catch (const std::invalid_argument& mistake) {
            problems.push_back(mistake.what());
        }
    }
}

}  // namespace Velmora
