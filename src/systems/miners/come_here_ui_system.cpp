/*
 * Keeps the whistle's component once its entity has spawned, gives its canvas the saved flag and a
 * press callback, and plays the whistle sound when the press comes back as an event.
 */
#include "systems/miners/come_here_ui_system.h"

#include "model/components/hud_components.h"
#include "model/resources_data.h"
#include "model/save/player_save_data.h"
#include "views/hud/come_here_canvas.h"

namespace Velmora {

void ComeHereUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, [this](Ref<Entity> entity) {
        if (const auto found = entity->GetComponent<ComeHereUIComponent>()) {
            component = found;
            Setup();
        }
    });
    gameEvent->onShowComeHereUI.Add(this, [this] {
        if (component) component->canvas->ShowUI();
    });
    // Changes only the saved flag, which Setup reads; showing the button takes onShowComeHereUI.
    gameEvent->onSetHasAssignedMinerOnce.Add(this, [this] { saveData->hasAssignedMinerOnce = true; });
    gameEvent->onClickedComeHereButton.Add(this, [this] { gameEvent->PlayFlatSE(Tuning().whistleSoundClip, true); });
}

void ComeHereUISystem::Setup() {
    component->canvas->SetupUI(saveData->hasAssignedMinerOnce,
                               WhileAlive(this, [this] { gameEvent->onClickedComeHereButton(); }));
}

}  // namespace Velmora
