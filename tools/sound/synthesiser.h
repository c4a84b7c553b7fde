// Renders a clip: mixes its tracks, adds the room, closes the ends and sets the level.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"

namespace Velmora {

class AudioClip;

/// Left and right from -1 to 1, at `soundSampleRate`.
using StereoSamples = std::vector<Vec2>;

/// Exactly as long as the clip says, and the same every time.
StereoSamples Synthesise(const AudioClip& clip);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const StereoSamples& samples);

}  // namespace Velmora
