/*
 * A stand that spawns before the first charge was placed is hidden, and placing a charge arms its
 * countdown. When that has run out and play is allowed, the camera is sent to the stand and it
 * grows to its size. Once it is shown, the trigger keeps the visiting player in enteredPlayer, and
 * the end of a touch opens the panel if there is a visitor.
 */
#include "systems/items/tnt_box_system.h"

#include "ecs/collider_trigger_listener.h"
#include "model/components/explosive_components.h"
#include "model/components/player_input_component.h"
#include "model/resources_data.h"
#include "model/save/player_save_data.h"
#include "systems/framework/tween_system.h"
#include "views/world/tnt_box_canvas.h"

namespace Velmora {
namespace {

// Shared by leaving the pad and opening the panel. Because the visitor is forgotten, further
// touches do not open the panel again until the player steps on the pad anew.
void EndVisit(TNTBoxComponent& box) {
    box.enteredPlayer = nullptr;
    box.canvas->PlayAnimation(TNTBoxCanvas::AnimationMode::Idle);
}

}  // namespace

void TNTBoxSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &TNTBoxSystem::OnSpawnedEntity);
    gameEvent->onPutUpExplosiveItem.Add(this, &TNTBoxSystem::PopPreparation);
    // Every stand hears of the touch, wherever it ended; TryShowUI picks by the visitor and not by
    // the point.
    gameEvent->onOneTouchEnded.Add(this, [this](Vec3 point) {
        entityManager->Foreach<TNTBoxGroup>([point](TNTBoxGroup& group) { group.data1->onTryShowUI(point); });
    });
}

void TNTBoxSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<TNTBoxGroup>(this, &TNTBoxSystem::PopIterator, deltaTime);
}

void TNTBoxSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto box = entity->GetComponent<TNTBoxComponent>();
    if (!box) return;
    box->onTryShowUI.Set(this, [this, box](Vec3) { TryShowUI(*box); });
    box->listener->owner = entity;
    box->listener->onTriggerEnter.Set(this, &TNTBoxSystem::HitPlayer);
    box->listener->onTriggerExit.Set(this, &TNTBoxSystem::ExitPlayer);
    // The handlers are set before this return, as a stand that is shown from the start needs them
    // too.
    if (tutorialSaveData->hasPlacedExplosiveOnce) return;
    entity->sceneObject->SetActive(false);
    // The pop-in scales the stand from nothing, so its full size has to be kept beforehand.
    box->baseSize = entity->transform->LocalScale();
}

// Stands that are already shown are left alone. A further charge during the wait starts it over:
// with a popTime of 5 s and a second charge after 3 s, the stand appears 8 s after the first.
void TNTBoxSystem::PopPreparation(Ref<ExplosiveItemCollectorComponent>) {
    entityManager->Foreach<TNTBoxGroup>([](TNTBoxGroup& group) {
        if (group.entity->sceneObject->IsActiveSelf()) return;
        group.data1->isPopPreparation = true;
        group.data1->popTimer = group.data1->popTime;
    });
}

void TNTBoxSystem::PopIterator(TNTBoxGroup& group, float deltaTime) {
    TNTBoxComponent& box = *group.data1;
    if (!box.isPopPreparation) return;
    // Held at zero, the timer can wait there for as long as play is blocked, and the stand pops on
    // the first frame that allows it.
    box.popTimer = std::max(box.popTimer - deltaTime, 0.0f);
    // The camera's return gives play back, which must not happen behind an open panel.
    if (box.popTimer > 0 || !gameStat->playable) return;
    box.isPopPreparation = false;
    PopTNTBox(group.data1);
}

void TNTBoxSystem::PopTNTBox(Ref<TNTBoxComponent> box) {
    const auto player = Player();
    if (!player || box->owner->sceneObject->IsActiveSelf()) return;
    // The routine is handed to the camera instead of being started here, so the stand stays hidden
    // until the camera runs it.
    gameEvent->onFocusCamera(player->entity->GetComponent<CameraFollowerComponent>(), box->owner->sceneObject,
                             PopTNTBoxIE(box), {});
}

Routine TNTBoxSystem::PopTNTBoxIE(Ref<TNTBoxComponent> box) {
    box->owner->sceneObject->SetActive(true);
    // The scale is a share of the kept size: at 0.5, a stand of size 2 is drawn at 1.
    co_await PopInIE([box](float scale) { box->owner->transform->SetLocalScale(scale * box->baseSize); });
}

void TNTBoxSystem::HitPlayer(Ref<Entity> owner, Ref<Collider> other) {
    const auto player = RecordOf<PlayerInputCompoennt>(other->GetSceneObject());
    if (!player) return;
    const auto box = owner->GetComponent<TNTBoxComponent>();
    box->enteredPlayer = player->owner;
    box->canvas->PlayAnimation(TNTBoxCanvas::AnimationMode::Enter);
}

void TNTBoxSystem::ExitPlayer(Ref<Entity> owner, Ref<Collider> other) {
    TNTBoxComponent& box = *owner->GetComponent<TNTBoxComponent>();
    // Other colliders leave the trigger as well, so the visit ends only when the one leaving
    // belongs to the recorded visitor.
    if (box.enteredPlayer && box.enteredPlayer == EntityOf(other->GetSceneObject())) EndVisit(box);
}

void TNTBoxSystem::TryShowUI(TNTBoxComponent& box) {
    // A touch that ends while play is blocked keeps the visit, so a later one can still open the
    // panel.
    if (!box.enteredPlayer || !gameStat->playable) return;
    EndVisit(box);
    gameEvent->onShowExplosiveUIFromTNTBox();
}

}  // namespace Velmora
