/*
 * Plays the scene's music and effects through one sound component, which it picks up from the
 * entity announcements. The music has a single source, while effects draw on a pool of sources for
 * each clip. A source counts as taken while it is active, and `OnUpdate` frees it once it has
 * stopped playing. The volume setters write to the save data and to the sources alike, and fades
 * run as sequences beside the code that starts them.
 */
#include "systems/framework/sound_system.h"

#include "engine/audio/audio_source.h"
#include "engine/random.h"
#include "model/components/sound_component.h"
#include "model/definitions/floor_definition.h"
#include "model/resources_data.h"
#include "model/save/player_save_data.h"
#include "systems/framework/tween_system.h"

namespace Velmora {
namespace {

constexpr float musicFadeSeconds = 1;
constexpr float loopFadeSeconds = 0.25f;

}  // namespace

SoundSystem::SoundSystem(std::shared_ptr<SettingsSaveData> saveData,
                         std::shared_ptr<PlayerInfoSaveData> playerInfoSaveData)
    : saveData(std::move(saveData)), playerInfoSaveData(std::move(playerInfoSaveData)) {}

void SoundSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, [this](Ref<Entity> entity) {
        // The first entity with the component is kept; later ones are ignored.
        if (!component) component = entity->GetComponent<SoundComponent>();
    });
    gameEvent->onChangeAmbientSoundVolume.Add(this, [this](float volume) { component->ambient->volume = volume; });
    gameEvent->onPlaySE.Add(this, &SoundSystem::OnPlaySE);
    gameEvent->onStopLoopSE.Add(this, &SoundSystem::StopSE);
    gameEvent->onChangeBGMVolume.Add(this, &SoundSystem::ChangeBGMVolume);
    gameEvent->onChangeSEVolume.Add(this, &SoundSystem::ChangeSEVolume);
    gameEvent->getBGMVolume.Add(this, [this] { return saveData->bgmVolume; });
    gameEvent->getSEVolume.Add(this, [this] { return saveData->seVolume; });
    gameEvent->onNextFloor.Add(this, [this] { StartSequence(BGMFadeOutIE()); });
    // An effect that plays while the scene's entities are announced must already respect the player's volume.
    soundFXVolume = saveData->seVolume;
}

void SoundSystem::SystemSetupBeforeStart() {
    ChangeBGMVolume(saveData->bgmVolume);
    ChangeSEVolume(saveData->seVolume);
    PlayBGM(ChooseBGM(), 1);
}

void SoundSystem::OnUpdate(float) {
    // Hiding a silent source is what frees it for `TakeSource`.
    for (const SoundFXPool& pool : soundFXPools)
        for (const SoundData& sound : pool.sources)
            if (!sound.source->IsPlaying()) sound.source->Self().SetActive(false);
}

Ref<AudioClip> SoundSystem::ChooseBGM() const {
    const Ref<AudioClip> floorMusic = gameEvent->getCurrentFloorDefinition()->bgm;
    const std::vector<Ref<AudioClip>>& clips = Tuning().bgmClipList;
    if (clips.empty()) return floorMusic;
    // Up to the first login the first clip of the list plays, even on a floor with its own music.
    // After that the floor's music goes first, and a random clip stands in where it has none.
    if (playerInfoSaveData->loginCount <= 1) return clips.front();
    return floorMusic ? floorMusic : clips[Random::Range(0, static_cast<int>(clips.size()))];
}

void SoundSystem::PlayBGM(Ref<AudioClip> clip, float volume) {
    currentBGMDate = {component->bgm, volume};
    component->bgm->clip = clip;
    component->bgm->loop = true;
    component->bgm->Play();
    StartSequence(BGMFadeIE(0, 1));
}

void SoundSystem::ChangeBGMVolume(float volume) {
    saveData->bgmVolume = volume;
    // A change made before the sound entity is announced is still saved, and
    // `SystemSetupBeforeStart` applies it later.
    if (component) component->bgm->volume = currentBGMDate.volume * volume;
}

Routine SoundSystem::BGMFadeIE(float from, float to) {
    return TweenSystem::Tween(musicFadeSeconds, [this, from, to](float progress) {
        // The saved volume is read at each step, so a change of the setting during the fade holds.
        // At a setting of 0.5, a fade from 0 to 1 is at 0.25 halfway.
        component->bgm->volume = saveData->bgmVolume * Lerp(from, to, progress);
    });
}

Routine SoundSystem::BGMFadeOutIE() {
    co_await BGMFadeIE(1, 0);
    component->bgm->Stop();
}

Ref<AudioSource> SoundSystem::OnPlaySE(Ref<AudioClip> clip, Ref<SceneObject> target, float time, bool isLoop,
                                       bool isFade, bool isEnforce) {
    // Without a clip, without the component or with the clip at its limit, nothing plays and the
    // caller gets an empty handle.
    SoundData* sound = clip && component ? TakeSource(clip, isEnforce) : nullptr;
    if (!sound) return {};
    sound->volume = isFade ? 0 : 1;
    const Ref<AudioSource> source = sound->source;
    source->clip = clip;
    source->spatialBlend = target ? 1 : 0;
    source->loop = isLoop;
    source->spread = 180;
    source->volume = soundFXVolume * sound->volume;
    source->Self().SetPosition(target ? target->Position() : Vec3{0});
    // From here on the source counts as taken.
    source->Self().SetActive(true);
    if (!source->IsPlaying()) source->Play();

    const auto swell = [](float progress) { return Tuning().easeDefinition->OutInBack2.Evaluate(progress); };
    const auto rise = [](float progress) { return progress; };
    // A loop fades in over the fixed 0.25 seconds and ignores `time`; a single effect follows the
    // tuning curve over `time`.
    if (isFade) StartSequence(isLoop ? SEFadeIE(source, loopFadeSeconds, rise) : SEFadeIE(source, time, swell));
    return source;
}

SoundSystem::SoundData* SoundSystem::TakeSource(Ref<AudioClip> clip, bool isEnforce) {
    auto pool = std::ranges::find(soundFXPools, clip, &SoundFXPool::clip);
    if (pool == soundFXPools.end()) pool = soundFXPools.insert(pool, {clip, {}});

    const auto isBusy = [](const SoundData& sound) { return sound.source->Self().IsActiveSelf(); };
    const bool isLimited = !isEnforce && !pool->sources.empty();
    // With a limit of 3, a fourth effect of the same clip is refused while three are active,
    // unless it is enforced. The first effect of a clip passes whatever the limit is.
    if (isLimited && std::ranges::count_if(pool->sources, isBusy) >= Tuning().maxSeCount) return nullptr;
    if (const auto free = std::ranges::find_if_not(pool->sources, isBusy); free != pool->sources.end()) return &*free;

    const Ref<AudioSource> source = Instantiate(component->se);
    source->mixer = component->audioMixer;
    // Stopped, so that `OnPlaySE` finds it silent and starts it with the right clip.
    source->Stop();
    return &pool->sources.emplace_back(SoundData{source, 0});
}

void SoundSystem::StopSE(Ref<AudioSource> source, bool isFade) {
    if (!source) return;
    // The source is not stopped here: without the loop it plays to the clip's end, and `OnUpdate`
    // then frees it. A fade only turns it down meanwhile.
    source->loop = false;
    if (isFade) StartSequence(SEFadeIE(source, loopFadeSeconds, [](float progress) { return 1 - progress; }));
}

void SoundSystem::ChangeSEVolume(float volume) {
    saveData->seVolume = soundFXVolume = volume;
    for (const SoundFXPool& pool : soundFXPools)
        for (const SoundData& sound : pool.sources) sound.source->volume = volume * sound.volume;
}

Routine SoundSystem::SEFadeIE(Ref<AudioSource> source, float time, float (*envelope)(float)) {
    co_await TweenSystem::Tween(time, [source, envelope, full = soundFXVolume](float progress) {
        // The clamp keeps a curve that overshoots within the player's volume: a value of 1.2
        // counts as 1.
        source->volume = full * Clamp01(envelope(progress));
    });
}

}  // namespace Velmora
