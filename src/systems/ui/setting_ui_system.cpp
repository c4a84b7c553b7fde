/*
 * Wires the settings canvas to the hub as soon as its entity spawns. Stored volumes and the
 * vibration switch are read from the hub for the first display, and changes go back to it as
 * events, so no setting is kept here. Opening and closing the panel also moves the shared play
 * state in gameStat.
 */
#include "systems/ui/setting_ui_system.h"

#include "model/components/menu_components.h"
#include "model/definitions/game_version_info.h"
#include "model/resources_data.h"
#include "views/menus/setting_canvas.h"

namespace Velmora {

void SettingUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, [this](Ref<Entity> entity) {
        const auto holder = entity->GetComponent<SettingUIComponent>();
        if (!holder) return;
        component = holder;
        Setup();
    });
    gameEvent->onHideSettingPanel.Add(this, [this] {
        if (component) component->settingCanvas->HideSettingPanel();
    });
}

void SettingUISystem::Setup() {
    SettingCanvas& canvas = *component->settingCanvas;
    canvas.Setup(component->gameVersionInfo->VersionDisplayName, gameEvent->getBGMVolume(), gameEvent->getSEVolume(),
                 gameEvent->getIsValidVibration());

    canvas.OnSettingButtonClicked.Set(this, [this] {
        gameEvent->onHideAllUIPanels();
        PlayConfirmation();
    });
    canvas.OnSettingPanelShowed.Set(this, [this] {
        gameStat->playable = false;
        // The stone list and the shop read this mark: while it is set, the list panel does not
        // claim the screen and the shop does not give play back.
        gameStat->currentOpenUI = component->owner->sceneObject;
    });
    canvas.OnSettingPanelHidden.Set(this, [this] {
        gameEvent->onChangePlayable(true);
        gameStat->currentOpenUI = nullptr;
    });
    canvas.OnSettingPanelCloseButtonClicked.Set(this, &SettingUISystem::PlayConfirmation);

    canvas.OnChangeBGMSlider.Set(this, [this](float volume) { gameEvent->onChangeBGMVolume(volume); });
    canvas.OnChangeSESlider.Set(this, [this](float volume) { gameEvent->onChangeSEVolume(volume); });
    // The sound waits for the end of the adjustment instead of playing on each slider change.
    canvas.onFinishSESetting.Set(this, &SettingUISystem::PlayConfirmation);
    // Asked from the hub on each call, so the toggle follows the stored value.
    canvas.OnGetVibrationToggle.Set(this, [this] { return gameEvent->getIsValidVibration(); });
    canvas.OnChangeVibrationToggle.Set(this, [this](bool isOn) {
        gameEvent->onChangeIsValidVibration(isOn);
        PlayConfirmation();
    });
}

void SettingUISystem::PlayConfirmation() const { gameEvent->PlayFlatSE(Tuning().UIOKSoundClip, true); }

}  // namespace Velmora
