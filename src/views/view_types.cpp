/*
 * Adds the shared views to the given registry, from HUD canvases and menus to animators in the
 * world. The work is a flat run of Add calls with no branches and no state of its own, so a type
 * becomes known here only by being named in one of them. A new view needs both its include above
 * and its entry below.
 */
#include "views/view_types.h"

#include "base/type_registry.h"
#include "views/all_canvases.h"
#include "views/fade_layer.h"
#include "views/game_canvas.h"
#include "views/hud/clear_of_body.h"
#include "views/hud/come_here_canvas.h"
#include "views/hud/currency_canvases.h"
#include "views/hud/drill_bar_canvas.h"
#include "views/hud/explosive_canvas.h"
#include "views/hud/pop_up_canvas.h"
#include "views/hud/quest_canvas.h"
#include "views/hud/see_through_over_body.h"
#include "views/hud/swipe_to_move_canvas.h"
#include "views/hud/timer_canvas.h"
#include "views/menus/field_item_canvas.h"
#include "views/menus/mission_canvas.h"
#include "views/menus/mission_panel.h"
#include "views/menus/mission_rows.h"
#include "views/menus/setting_canvas.h"
#include "views/menus/toggle_switch.h"
#include "views/menus/upgrade_canvas.h"
#include "views/radial_shine_animator.h"
#include "views/spare_views.h"
#include "views/world/animation_event_listener.h"
#include "views/world/drill_animator.h"
#include "views/world/field_item_animator.h"
#include "views/world/hud_clearance.h"
#include "views/world/hud_framing.h"
#include "views/world/keep_in_sight.h"
#include "views/world/next_floor_canvas.h"
#include "views/world/reward_miner_canvas.h"
#include "views/world/tnt_box_canvas.h"
#include "views/world/tutorial_arrow.h"
#include "views/world/upgrade_miner_tent_canvas.h"
#include "views/world/vehicle_renderer.h"

namespace Velmora {

void RegisterViewTypes(TypeRegistry& types) {
    // DepthMonitorAnimator has no include of its own name; its definition arrives through one of
    // the headers above.
    types.Add<DrillAnimator, DepthMonitorAnimator, RadialShineAnimator, DrillBarCanvas, UpgradeCanvas>();

    types.Add<FieldItemAnimator, VehicleRenderer, TNTBoxCanvas, TimerCanvas, TimerUINode>();
    types.Add<ExplosiveCanvas, ExplosiveButton, AddExplosivePanel, FieldItemCanvas>();
    // The parts of a canvas are types of their own, so they are listed as well as the
    // FieldItemCanvas they are named after.
    types.Add<FieldItemCanvas_DescPanel, FieldItemCanvas_CountPanel, FieldItemCanvas_BeforeAfterPanel>();

    types.Add<AGameCanvas, AllCanvases, FadeLayer>();
    // AnimationEventListener is a Behaviour and an AnimationEventReceiver at once, and it can be
    // derived from; adding it here names only the class itself.
    types.Add<AnimationEventListener, ComeHereCanvas, RewardMinerCanvas, UpgradeMinerTentCanvas>();
    types.Add<TutorialArrow, HudClearance, HudFraming, KeepInSight>();
    types.Add<CoinCanvas, TokenCanvas, PopUpCanvas, ClearOfBody, SeeThroughOverBody, QuestCanvas>();
    types.Add<SettingCanvas, ToggleSwitch>();
    types.Add<MissionCanvas, MissionPanel, MissionItemPanel, MissionCompletionistPanel>();

    types.Add<NextFloorCanvas, SwipeToMoveCanvas>();
    // These three have a common header and derive directly from Behaviour, so no shared base is
    // added for them.
    types.Add<LabelPanel, StageCompletedCanvas, FreeRewardButton>();
}

}  // namespace Velmora
