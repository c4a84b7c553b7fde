// The machine's sound output, playing the files that the build rendered from the clips.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/speaker.h"

namespace Velmora {

/// `soundFolder` holds one WAV file for each clip. Without a sound device this warns once and gives null.
std::unique_ptr<Speaker> OpenDeviceSpeaker(std::string soundFolder);

}  // namespace Velmora
