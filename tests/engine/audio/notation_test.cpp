/*
 * Turns lines of note text into timed notes and checks that malformed lines throw.
 */
#include "engine/audio/notation.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Notation, ReadsChordsRestsLengthsAndRepeats) {
    // C4 is 60, raised by 12 to 72. Two steps of 0.5 make its length 1, and the rest takes one
    // step, so Bb3 starts at 2 + 1 + 0.5 = 3.5. A pass lasts 2, so the repeat starts at 4.
    const Track track{.notes = {"C4+F#4:2*0.5 -", "Bb3 |"}, .start = 2, .step = 0.5f, .repeat = 2, .transpose = 12};
    EXPECT_THAT(ParseNotes(track, 2),
                ElementsAre(FieldsAre(72, 2, 1, 0.5f), FieldsAre(78, 2, 1, 0.5f), FieldsAre(70, 3.5f, 0.5f, 1),
                            FieldsAre(72, 4, 1, 0.5f), FieldsAre(78, 4, 1, 0.5f), FieldsAre(70, 5.5f, 0.5f, 1)));
}

TEST(Notation, RefusesMistakes) {
    for (const char* line : {"H4", "C", "C4+", "Cx4", "C4:", "C4:0", "C4*loud", "C4*0.5:2", "C4 D4 E4 |"})
        EXPECT_THROW(ParseNotes(Track{.notes = {line}}, 4), std::invalid_argument) << line;
}

}  // namespace
}  // namespace Velmora
