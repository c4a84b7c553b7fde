/*
 * Keeps a source's voices and puts the source on the audio module's list, from which the module
 * starts them at the end of the frame. Stopping reaches the speaker at once. Listeners are on a
 * list of their own while enabled.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_module.h"

namespace Velmora {
namespace {

void Silence(Speaker::VoiceId voice) {
    // The id stays 0 while there is no speaker, so the pointer must not be followed then.
    if (voice != 0) Engine::Current().GetHost().speaker->Stop(voice);
}

}  // namespace

void AudioSource::Play() {
    for (const Voice& voice : voices)
        if (!voice.isOneShot) Silence(voice.id);
    std::erase_if(voices, [](const Voice& voice) { return !voice.isOneShot; });
    AddVoice(clip, false);
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot) { AddVoice(shot, true); }

void AudioSource::Stop() {
    for (const Voice& voice : voices) Silence(voice.id);
    voices.clear();
}

void AudioSource::AddVoice(Ref<AudioClip> played, bool isOneShot) {
    if (!played || !IsActiveAndEnabled()) return;
    // The speaker hears of it at the end of the frame, by when the caller has set its place and volume.
    voices.push_back({.clip = played, .isOneShot = isOneShot});
    auto& playing = Engine::Get<AudioModule>().playing;
    // A second entry would move the source's voices on twice a frame.
    if (std::ranges::none_of(playing, [this](Ref<AudioSource> source) { return source.Get() == this; }))
        playing.emplace_back(this);
}

void AudioSource::OnEnabled() {
    if (playOnActivation) Play();
}

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip)("volume", volume)("loop", loop)("playOnActivation", playOnActivation)("mixer", mixer);
    fields("spatialBlend", spatialBlend)("spread", spread)("minDistance", minDistance)("maxDistance", maxDistance);
}

void AudioListener::OnEnabled() { Engine::Get<AudioModule>().listeners.emplace_back(this); }

void AudioListener::OnDisabled() {
    // Hearing passes back to the listener enabled before this one, if it was the last.
    std::erase_if(Engine::Get<AudioModule>().listeners,
                  [this](Ref<AudioListener> listener) { return !listener || listener.Get() == this; });
}

}  // namespace Velmora
