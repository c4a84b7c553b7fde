/*
 * Arms a map sign while the player stands in its trigger and opens the floor map at the end of a
 * touch. The entered player and the touch subscription are set together in OnEnter and cleared
 * together in Disarm, which runs on exit or just before the map opens.
 */
#include "systems/world/show_map_canvas_system.h"

#include "ecs/collider_trigger_listener.h"
#include "model/components/gate_components.h"
#include "model/components/player_input_component.h"
#include "views/world/show_map_canvas.h"

namespace Velmora {

void ShowMapCanvasSystem::SetupEvents() { gameEvent->onSpawnedEntity.Add(this, &ShowMapCanvasSystem::OnSpawnedEntity); }

void ShowMapCanvasSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const Sign sign = entity->GetComponent<ShowMapCanvasComponent>();
    if (!sign) return;
    // The handlers are shared by all signs and find theirs through this owner.
    sign->triggerListener->owner = entity;
    sign->triggerListener->onTriggerEnter.Set(this, &ShowMapCanvasSystem::OnEnter);
    sign->triggerListener->onTriggerExit.Set(this, &ShowMapCanvasSystem::OnExit);
    sign->onTryShowMapCanvas.Set(this, [this, sign](Vec3) { TryShowFloorMap(sign); });
}

void ShowMapCanvasSystem::OnEnter(Ref<Entity> owner, Ref<Collider> other) {
    const Sign sign = owner->GetComponent<ShowMapCanvasComponent>();
    const auto player = RecordOf<PlayerInputCompoennt>(other->GetSceneObject());
    // Stops a repeated entry from adding a second touch handler.
    if (!player || sign->enteredPlayer == player->owner) return;
    sign->enteredPlayer = player->owner;
    sign->canvas->PlayAnimation(ShowMapCanvas::AnimationMode::Enter);
    gameEvent->onOneTouchEnded.Add(sign.Get(), [sign](Vec3 point) { sign->onTryShowMapCanvas(point); });
}

void ShowMapCanvasSystem::OnExit(Ref<Entity> owner, Ref<Collider> other) {
    const Sign sign = owner->GetComponent<ShowMapCanvasComponent>();
    // The first test matters when nobody is recorded: a collider with a null entity would
    // otherwise match the empty reference.
    if (sign->enteredPlayer && sign->enteredPlayer == EntityOf(other->GetSceneObject())) Disarm(sign);
}

void ShowMapCanvasSystem::TryShowFloorMap(Sign sign) {
    // A finger lifted under a pop-up or during a camera move belongs to that.
    if (!sign->enteredPlayer || !gameStat->playable) return;
    // Comes before the map is requested, so each visit opens it once.
    Disarm(sign);
    gameEvent->onShowFloorMap();
}

void ShowMapCanvasSystem::Disarm(Sign sign) {
    sign->enteredPlayer = nullptr;
    sign->canvas->PlayAnimation(ShowMapCanvas::AnimationMode::Idle);
    gameEvent->onOneTouchEnded.RemoveAll(sign.Get());
}

}  // namespace Velmora
