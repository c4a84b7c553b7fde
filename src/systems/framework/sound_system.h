// Plays the scene's music, effects and ambient sound. Each effect clip has a pool of sources, of which only a few may
// sound at once unless a play is enforced. The volumes live in the settings record.
#pragma once

#include <memory>
#include <vector>

#include "systems/framework/game_system.h"

namespace Velmora {

struct PlayerInfoSaveData;
struct SettingsSaveData;
struct SoundComponent;

class SoundSystem final : public AGameSystem, public IUpdateSystem {
public:
    SoundSystem(std::shared_ptr<SettingsSaveData> saveData, std::shared_ptr<PlayerInfoSaveData> playerInfoSaveData);

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

private:
    struct SoundData {
        Ref<AudioSource> source;
        /// What the player's volume is multiplied by.
        float volume = 0;
    };
    struct SoundFXPool {
        Ref<AudioClip> clip;
        std::vector<SoundData> sources;
    };

    Ref<AudioClip> ChooseBGM() const;
    void PlayBGM(Ref<AudioClip> clip, float volume);
    void ChangeBGMVolume(float volume);
    Routine BGMFadeIE(float from, float to);
    Routine BGMFadeOutIE();

    Ref<AudioSource> OnPlaySE(Ref<AudioClip> clip, Ref<SceneObject> target, float time, bool isLoop, bool isFade,
                              bool isEnforce);
    /// A silent source of the clip's pool, or null when the limit refuses one.
    SoundData* TakeSource(Ref<AudioClip> clip, bool isEnforce);
    void StopSE(Ref<AudioSource> source, bool isFade);
    void ChangeSEVolume(float volume);
    Routine SEFadeIE(Ref<AudioSource> source, float time, float (*envelope)(float progress));

    std::vector<SoundFXPool> soundFXPools;
    float soundFXVolume = 1;
    SoundData currentBGMDate;
    Ref<SoundComponent> component;
    std::shared_ptr<SettingsSaveData> saveData;
    std::shared_ptr<PlayerInfoSaveData> playerInfoSaveData;
};

}  // namespace Velmora
