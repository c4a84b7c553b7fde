// Turns one note of an instrument into samples.
#pragma once

#include <vector>

namespace Velmora {

class Instrument;

/// One channel, until the last tone has died away. `pitch` is in semitones, with middle C at 60.
std::vector<float> RenderNote(const Instrument& instrument, float pitch, float heldSeconds);

}  // namespace Velmora
