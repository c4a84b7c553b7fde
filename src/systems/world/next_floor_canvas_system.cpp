/*
 * Runs the gates that lead onward. A trigger entry records the player and subscribes the gate to
 * the end of a touch; that touch passes through the gate's own signal to TryGoNextFloor. Leaving
 * the trigger or using the gate undoes both through Leave, so the recorded player and the
 * subscription have to change together.
 */
#include "systems/world/next_floor_canvas_system.h"

#include "ecs/collider_trigger_listener.h"
#include "model/components/gate_components.h"
#include "model/components/player_input_component.h"
#include "views/world/next_floor_canvas.h"

namespace Velmora {
namespace {

/// Null for any collider but the player's own.
Ref<Entity> PlayerOf(Ref<Collider> collider) {
    const auto input = RecordOf<PlayerInputCompoennt>(collider->GetSceneObject());
    return input ? input->owner : nullptr;
}

}  // namespace

void NextFloorCanvasSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &NextFloorCanvasSystem::OnSpawnedEntity);
    gameEvent->onShowNextFloorCanvas.Add(this, &NextFloorCanvasSystem::ShowCanvas);
    gameEvent->onHideNextFloorCanvas.Add(this, &NextFloorCanvasSystem::HideCanvas);
}

void NextFloorCanvasSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const Gate gate = entity->GetComponent<NextFloorCanvasComponent>();
    if (!gate) return;
    ColliderTriggerListener& listener = *gate->triggerListener;
    listener.owner = entity;
    listener.onTriggerEnter.Add(this, [this, gate](auto, Ref<Collider> other) { OnEnterNextFloorCanvas(gate, other); });
    listener.onTriggerExit.Add(this, [this, gate](auto, Ref<Collider> other) { OnExitNextFloorCanvas(gate, other); });
    gate->onTryGoNextFloor.Set(this, [this, gate](Vec3) { TryGoNextFloor(gate); });
}

// Stores the mode as well as the label, because TryGoNextFloor later decides by it.
void NextFloorCanvasSystem::ShowCanvas(Gate gate, NextMode mode) {
    gate->canvasParent->SetActive(true);
    gate->nextMode = mode;
    switch (mode) {
        case NextMode::NextFloor: return gate->canvas->Init(NEXT_FLOOR);
        case NextMode::NextMap: return gate->canvas->Init(NEXT_MAP);
        case NextMode::ComingSoon: return gate->canvas->Init(COMING_SOON);
    }
}

void NextFloorCanvasSystem::HideCanvas(Gate gate) { gate->canvasParent->SetActive(false); }

void NextFloorCanvasSystem::OnEnterNextFloorCanvas(Gate gate, Ref<Collider> other) {
    const Ref<Entity> player = PlayerOf(other);
    // A second entry by the same player must not subscribe again, or one lifted finger would fire
    // twice.
    if (!player || gate->enteredPlayer == player) return;
    gate->enteredPlayer = player;
    gate->canvas->PlayAnimation(NextFloorCanvas::AnimationMode::Enter);
    // Registered under the gate and not the system, so that Leave can remove this gate's handler
    // without touching those of other gates.
    gameEvent->onOneTouchEnded.Add(gate.Get(), [gate](Vec3 point) { gate->onTryGoNextFloor(point); });
}

void NextFloorCanvasSystem::OnExitNextFloorCanvas(Gate gate, Ref<Collider> other) {
    const Ref<Entity> player = PlayerOf(other);
    // Ignores colliders that are not the player who armed the gate.
    if (player && gate->enteredPlayer == player) Leave(gate);
}

void NextFloorCanvasSystem::Leave(Gate gate) {
    gate->enteredPlayer = nullptr;
    gate->canvas->PlayAnimation(NextFloorCanvas::AnimationMode::Idle);
    gameEvent->onOneTouchEnded.RemoveAll(gate.Get());
}

void NextFloorCanvasSystem::TryGoNextFloor(Gate gate) {
    // A gate marked as coming soon still arms and animates, but lifting the finger does nothing.
    if (!gate->enteredPlayer || gate->isChangingNextScene || gate->nextMode == NextMode::ComingSoon) return;
    // A finger lifted under a pop-up or during a camera move belongs to that.
    if (!gameStat->playable) return;
    // Disarms before acting, so the player has to enter the trigger again for another try.
    Leave(gate);
    if (gate->nextMode == NextMode::NextMap) return gameEvent->onShowFloorMap();
    // Set only on the way to the next floor, where it blocks a second start. Opening the map
    // returns earlier and leaves the gate usable.
    gate->isChangingNextScene = true;
    gameEvent->onNextFloorEffect();
}

}  // namespace Velmora
