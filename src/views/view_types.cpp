#include "views/view_types.h"

#include "base/type_registry.h"
#include "views/all_canvases.h"
#include "views/fade_layer.h"
#include "views/game_canvas.h"
#include "views/hud/come_here_canvas.h"
#include "views/world/animation_event_listener.h"
#include "views/world/reward_miner_canvas.h"
#include "views/world/upgrade_miner_tent_canvas.h"
#include "views/world/tutorial_arrow.h"

namespace Velmora {

void RegisterViewTypes(TypeRegistry& types) {
    types.Add<AGameCanvas, AllCanvases, FadeLayer>();
    types.Add<AnimationEventListener, ComeHereCanvas, RewardMinerCanvas, UpgradeMinerTentCanvas>();
    types.Add<TutorialArrow>();
    types.Add<AnimationEventListener>();
}

}  // namespace Velmora
