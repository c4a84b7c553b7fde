// Renders a clip: mixes its tracks, adds the room, closes the ends and sets the level.
#pragma once

#include "sound/wav_file.h"

namespace Velmora {

class AudioClip;

/// Exactly as long as the clip says, and the same every time.
StereoSamples Synthesise(const AudioClip& clip);

}  // namespace Velmora
