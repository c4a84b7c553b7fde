/*
 * Shows the walking hint when its entity spawns, unless the save already records a first move; the
 * hide event records that move and removes the hint.
 */
#include "systems/ui/swipe_to_move_ui_system.h"

#include "model/components/hud_components.h"
#include "model/save/player_save_data.h"
#include "views/hud/swipe_to_move_canvas.h"

namespace Velmora {

void SwipeToMoveUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, [this](Ref<Entity> entity) {
        const auto holder = entity->GetComponent<SwipeToMoveUIComponent>();
        if (!holder) return;
        component = holder;
        ShowUI();
    });
    gameEvent->onHideSwipeToMoveUI.Add(this, &SwipeToMoveUISystem::HideUI);
}

void SwipeToMoveUISystem::ShowUI() {
    if (saveData->hasMovedOnce) return;
    component->canvas->Self().SetActive(true);
    component->canvas->ShowUI();
}

void SwipeToMoveUISystem::HideUI() {
    // Recorded before the canvas check, so the move counts even when no hint exists to hide.
    saveData->hasMovedOnce = true;
    if (component && component->canvas) component->canvas->HideUI();
}

}  // namespace Velmora
