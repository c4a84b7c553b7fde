// Moves the playing sources on by the game's clock and keeps the host's speaker in step with them.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace Velmora {

class AudioModule final : public EngineModule {
public:
    void EndFrame() override;

private:
    friend AudioSource;
    friend AudioListener;

    /// False once the voice has ended.
    static bool Advance(AudioSource::Voice& voice, bool loops, StereoGain gain);
    StereoGain GainOf(const AudioSource& source) const;

    std::vector<Ref<AudioSource>> playing;
    /// The last one hears.
    std::vector<Ref<AudioListener>> listeners;
};

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace Velmora
