/*
 * Forwards timer events to the timer canvas, where the id names the timer that an add, override or
 * stop applies to. The canvas is taken from the latest spawned entity that has the component, and
 * it must exist before the first timer event.
 */
#include "systems/ui/timer_ui_system.h"

#include "model/components/hud_components.h"
#include "views/hud/timer_canvas.h"

namespace Velmora {

void TimerUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, [this](Ref<Entity> entity) {
        if (const auto holder = entity->GetComponent<TimerUICompnent>()) component = holder;
    });
    gameEvent->onShowTimerUI.Add(this, [this](const std::string& id, float time, Ref<Sprite> icon) {
        component->timerCanvas->ShowUI(id, time, icon);
    });
    gameEvent->onAddTimerUI.Add(
        this, [this](const std::string& id, float time) { component->timerCanvas->AddTime(id, time); });
    gameEvent->onOverrideTimerUI.Add(
        this, [this](const std::string& id, float time) { component->timerCanvas->OverrideTimer(id, time); });
    gameEvent->onStopCountDownUI.Add(this,
                                     [this](const std::string& id) { component->timerCanvas->StopCountDown(id); });
}

void TimerUISystem::OnUpdate(float) {
    // Updates can run before the canvas has spawned, hence the check.
    if (component) component->timerCanvas->UpdateTimer();
}

}  // namespace Velmora
