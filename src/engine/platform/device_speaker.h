// The machine's sound output, playing the files that the build rendered from the clips.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/speaker.h"

namespace Velmora {

/// `soundFolder` holds one WAV file for each clip. Without a sound device this warns once and gives null.
std::unique_ptr<Speaker> OpenDeviceSpeaker(std::string soundFolder);

struct SpeakerSearch {
    /// Null when there is no sound device.
    std::unique_ptr<Speaker> speaker;
    /// Why not, then.
    std::string problem;
};
/// The same without logging, so that it may run on a thread of its own: on some machines the search takes a good
/// part of the launch.
SpeakerSearch SearchForDeviceSpeaker(std::string soundFolder);

}  // namespace Velmora
