/*
 * Turns a drag into a run direction for the player's movers. The landing point is kept from touch
 * begin until end or cancel, and each move or stay compares the finger with it.
 */
#include "systems/world/top_down_player_input_system.h"

#include "engine/render/camera.h"
#include "model/components/player_input_component.h"
#include "model/save/player_save_data.h"

namespace Velmora {

void TopDownPlayerInputSystem::SetupEvents() {
    gameEvent->onOneTouchBegin.Add(this, &TopDownPlayerInputSystem::MoveInputStart);
    gameEvent->onOneTouchMove.Add(this, &TopDownPlayerInputSystem::MoveInput);
    gameEvent->onOneTouchStayed.Add(this, &TopDownPlayerInputSystem::MoveInput);
    gameEvent->onOneTouchEnded.Add(this, &TopDownPlayerInputSystem::MoveInputEnd);
    gameEvent->onOneTouchCanceled.Add(this, &TopDownPlayerInputSystem::MoveInputCancel);
}

void TopDownPlayerInputSystem::MoveInput(Vec3 point) {
    if (!touchPos) return;
    if (!saveData->hasMovedOnce) gameEvent->onHideSwipeToMoveUI();
    if (!gameStat->playable) return;
    // Only the angle of the drag counts, not its length.
    const Vec3 drag = Normalized(point - *touchPos);
    const SceneObject& camera = Camera::Main()->Self();
    // The camera's forward is flattened so that a tilted view does not push the player into the
    // ground. A drag straight up gives this forward, one to the right gives the camera's right.
    SetDirection(drag.y * Normalized(WithY(camera.Forward(), 0)) + drag.x * camera.Right());
}

void TopDownPlayerInputSystem::MoveInputEnd(Vec3) {
    touchPos.reset();
    if (gameStat->playable) SetDirection(Vec3{0});
}

// Unlike a normal end, this halts the player even while the game is not playable.
void TopDownPlayerInputSystem::MoveInputCancel(Vec3) {
    touchPos.reset();
    SetDirection(Vec3{0});
}

void TopDownPlayerInputSystem::SetDirection(Vec3 direction) {
    entityManager->Foreach<MovePlayerGroup>([&](MovePlayerGroup& player) { player.data2->direction = direction; });
}

}  // namespace Velmora
