// Plays clips from a scene object. A source knows what it is playing from the game's unscaled clock, so the game
// behaves the same with a speaker and without. Its fields may be changed at any time and are heard from the end of the
// frame.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/speaker.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class AudioSource : public Behaviour {
public:
    Ref<AudioClip> clip;
    /// From 0 to 1.
    float volume = 1;
    /// Clearing it lets the current pass finish.
    bool loop = false;
    /// Plays `clip` whenever the source becomes active. Deactivation always stops it.
    bool playOnActivation = true;
    /// 0 is heard flat, 1 from the object's place as seen by the `AudioListener`.
    float spatialBlend = 0;
    /// Degrees. The wider a placed sound, the less it keeps to one side.
    float spread = 0;
    /// A placed sound is at full volume within the first distance and silent beyond the second.
    float minDistance = 7;
    float maxDistance = 24;
    Ref<AudioMixer> mixer;

    /// Starts `clip` from its beginning. Does nothing while inactive or without a clip.
    void Play();
    /// Plays a clip once, over whatever else the source plays, and whatever `loop` says.
    void PlayOneShot(Ref<AudioClip> shot);
    void Stop();
    /// One-shots count.
    bool IsPlaying() const { return !voices.empty(); }

    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    friend class AudioModule;

    struct Voice {
        Ref<AudioClip> clip;
        bool isOneShot = false;
        /// Seconds into the current pass.
        float time = 0;
        bool isStarted = false;
        /// Whether the speaker was told to repeat it.
        bool isRepeating = false;
        Speaker::VoiceId id = 0;
    };

    void AddVoice(Ref<AudioClip> played, bool isOneShot);

    std::vector<Voice> voices;
};

/// Where placed sounds are heard from. On a camera that looks down, that is the spot of ground (height 0) in the middle
/// of the picture. Without an active listener every sound is flat.
class AudioListener : public Behaviour {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Velmora
