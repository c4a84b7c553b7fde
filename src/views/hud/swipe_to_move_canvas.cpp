/*
 * Drives the hint through one animator flag, and destroys its object two seconds after hiding,
 * leaving time to fade.
 */
#include "views/hud/swipe_to_move_canvas.h"

#include "engine/animation/animator.h"

namespace Velmora {
namespace {

constexpr float hideDelay = 2;

}  // namespace

void SwipeToMoveCanvas::ShowUI() { Self().Get<Animator>()->SetBool("boo_show", true); }

void SwipeToMoveCanvas::HideUI() {
    Self().Get<Animator>()->SetBool("boo_show", false);
    Destroy(GetSceneObject(), hideDelay);
}

}  // namespace Velmora
