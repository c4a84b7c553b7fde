/*
 * Adds the mining views to the given registry by concrete type. The included headers supply the
 * full class definitions, and a derived class such as BenderAB is listed beside its base Bender.
 */
#include "views/mining_view_types.h"

#include "base/type_registry.h"
#include "views/menus/stone_list_canvas.h"
#include "views/world/bender.h"
#include "views/world/debris_effects.h"
#include "views/world/drop_item_animator.h"
#include "views/world/stone_animator.h"
#include "views/world/stone_markers.h"
#include "views/world/tnt_model_animator.h"

namespace Velmora {

void RegisterMiningViewTypes(TypeRegistry& types) {
    types.Add<StoneAnimator, TNTModelAnimator, VFXHitDebrisPlayer, VFXDestroyedDebris>();
    types.Add<DropItemAnimator, Bender, BenderAB>();
    types.Add<HealthBar, AssignArrow>();
    types.Add<StoneListCanvas, StoneListPanel, StoneListItemPanel, NewStonePanel>();
}

}  // namespace Velmora
