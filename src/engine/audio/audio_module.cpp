/*
 * At the end of a frame, moves the voices of the playing sources on by unscaled time and starts,
 * adjusts or stops their counterparts in the speaker. A source's gain is worked out once and
 * shared by its voices. Ended voices are erased first, then the sources left with none.
 */
#include "engine/audio/audio_module.h"

#include "base/type_registry.h"
#include "engine/audio/instrument.h"
#include "engine/time.h"

namespace Velmora {
namespace {

Vec3 HearingPoint(const SceneObject& listener) {
    const Vec3 position = listener.Position();
    const Vec3 forward = listener.Forward();
    // The limit of -0.1 leaves out nearly level views, whose ray would meet the ground very far
    // away.
    const bool looksDown = position.y > 0 && forward.y < -0.1f;
    // At height 10 with `forward.y` at -0.5 the quotient is -20, so the point lies 20 units along
    // the view, at height 0.
    return looksDown ? position - forward * (position.y / forward.y) : position;
}

}  // namespace

void AudioModule::EndFrame() {
    for (Ref<AudioSource> source : playing) {
        if (!source) continue;
        const StereoGain gain = GainOf(*source);
        for (auto voice = source->voices.begin(); voice != source->voices.end();)
            voice = Advance(*voice, source->loop && !voice->isOneShot, gain) ? voice + 1 : source->voices.erase(voice);
    }
    std::erase_if(playing, [](Ref<AudioSource> source) { return !source || !source->IsPlaying(); });
}

bool AudioModule::Advance(AudioSource::Voice& voice, bool loops, StereoGain gain) {
    if (!voice.clip) return false;
    Speaker* speaker = Engine::Current().GetHost().speaker;
    // A voice that has yet to start keeps its time, so its first frame is not counted as already
    // heard.
    if (voice.isStarted) voice.time += Time::UnscaledDeltaTime();

    if (voice.time >= voice.clip->Length()) {
        if (!loops) {
            // A single pass is left to end by itself, since the device runs a little behind the game.
            if (speaker && voice.isRepeating) speaker->Stop(voice.id);
            return false;
        }
        // Keeps the overshoot, so that loops hold their rhythm: 2.1 seconds into a 2-second clip
        // becomes 0.1.
        voice.time = std::fmod(voice.time, voice.clip->Length());
        // When the loop flag came after the start, the speaker knows of one pass only.
        voice.isStarted = voice.isRepeating;
    }

    if (!voice.isStarted) {
        voice.isStarted = true;
        voice.isRepeating = loops;
        if (speaker) voice.id = speaker->Start(*voice.clip, loops, gain);
    } else if (speaker && voice.id == 0 && voice.isRepeating) {
        // A loop that began before the host attached its speaker, or while the speaker had no voice to spare.
        voice.id = speaker->Start(*voice.clip, true, gain);
    } else if (speaker) {
        speaker->SetGain(voice.id, gain);
    }
    return true;
}

StereoGain AudioModule::GainOf(const AudioSource& source) const {
    float level = Clamp01(source.volume) * (source.mixer ? source.mixer->Gain() : 1);
    float side = 0;
    if (source.spatialBlend > 0 && !listeners.empty()) {
        const SceneObject& listener = listeners.back()->Self();
        const Vec3 offset = source.Self().Position() - HearingPoint(listener);
        // With distances 7 and 24, a sound 15.5 away has nearness 0.5 and, fully placed, a quarter
        // of its level.
        const float nearness = 1 - InverseLerp(source.minDistance, source.maxDistance, Length(offset));
        level *= Lerp(1, nearness * nearness, source.spatialBlend);
        // Full to one side once the sideways offset reaches `minDistance`: with 7, an offset of
        // 3.5 to the right gives 0.5.
        side = Clamp(glm::dot(offset, listener.Right()) / std::max(source.minDistance, 1.0f), -1.0f, 1.0f);
        side *= Clamp01(source.spatialBlend) * Clamp01(1 - source.spread / 360);
    }
    // Only the far ear is turned down: a side of 0.5 halves the left and leaves the right as it
    // was.
    return {Clamp01(level * std::min(1 - side, 1.0f)), Clamp01(level * std::min(1 + side, 1.0f))};
}

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip, Instrument, AudioMixer, AudioSource, AudioListener>();
}

}  // namespace Velmora
