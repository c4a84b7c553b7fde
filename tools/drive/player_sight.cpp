#include "drive/player_sight.h"

#include "drive/driven_game.h"
#include "engine/animation/animator.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/widgets.h"
#include "model/components/player_input_component.h"
#include "views/world/body_sight.h"

namespace Velmora {

bool IsModalUp() {
    const Vec2 screen{Screen::Size()};
    constexpr float inset = 2;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}})
        if (!Widgets::Pick(Vec2{inset} + (screen - 2 * inset) * corner)) return false;
    return true;
}

bool IsPlayerOutOfSight(const DrivenGame& game) {
    if (!game.IsReady()) return false;
    const Ref<PlayerGroup> player = game.Entities().GetFirstGroup<PlayerGroup>();
    const Ref<Camera> camera = Camera::Main();
    if (!player || !camera || !game.Stat().playable || game.Stat().currentOpenUI) return false;
    const Ref<Animator> body = player->data3->animator;
    return body && BodySight::SeenShare(*body->GetSceneObject(), *camera) < 0.5f && !IsModalUp();
}

}  // namespace Velmora
