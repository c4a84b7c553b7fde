/*
 * Keeps the first spawned entity with a pop-up component and sends pop-up requests to its canvas;
 * requests that arrive before that are dropped.
 */
#include "systems/ui/pop_up_ui_system.h"

#include "model/components/hud_components.h"
#include "views/hud/pop_up_canvas.h"

namespace Velmora {

void PopUpUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, [this](Ref<Entity> entity) {
        if (!component) component = entity->GetComponent<PopUpUIComponent>();
    });
    gameEvent->onShowPopUpUI.Add(this, [this](const PopUpParameter& parameter) {
        if (component) component->canvas->ShowUI(parameter);
    });
}

}  // namespace Velmora
