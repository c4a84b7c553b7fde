/*
 * Decides for one frame whether the player ought to be visible and is not, from the state of play,
 * the main camera and the share of his body that shows.
 */
#include "drive/player_sight.h"

#include "drive/driven_game.h"
#include "engine/animation/animator.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/widgets.h"
#include "model/components/player_input_component.h"
#include "views/world/body_sight.h"

namespace Velmora {

bool IsModalUp() { return Widgets::IsScreenBlocked(); }

bool IsPlayerOutOfSight(const DrivenGame& game) {
    if (!game.IsReady()) return false;
    const Ref<PlayerGroup> player = game.Entities().GetFirstGroup<PlayerGroup>();
    const Ref<Camera> camera = Camera::Main();
    if (!player || !camera || !game.Stat().playable || game.Stat().currentOpenUI) return false;
    const Ref<Animator> body = player->data3->animator;
    // Exactly half still counts as seen, and a player without an animator is never reported
    // hidden.
    return body && BodySight::SeenShare(*body->GetSceneObject(), *camera) < 0.5f && !IsModalUp();
}

}  // namespace Velmora
