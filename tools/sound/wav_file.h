// The sound files that the build writes and the measuring speaker reads back: 16-bit stereo WAV at the game's rate.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace Velmora {

/// Left and right from -1 to 1, at `soundSampleRate`.
using StereoSamples = std::vector<Vec2>;

/// The bytes of a 16-bit WAV file. Samples beyond full scale are held at it.
std::string EncodeWav(const StereoSamples& samples);
/// Reads what `EncodeWav` writes. Throws `std::runtime_error` for any other kind of file.
StereoSamples DecodeWav(std::string_view bytes);

}  // namespace Velmora
