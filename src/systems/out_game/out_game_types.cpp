/*
 * Registers the out-game item models, grants, icon definitions, views and the utility, with
 * abstract bases listed beside their concrete kinds.
 */
#include "systems/out_game/out_game_types.h"

#include "base/type_registry.h"
#include "model/out_game/grant_types.h"
#include "model/out_game/item_models.h"
#include "systems/out_game/item_presenters.h"
#include "views/out_game/item_views.h"
#include "views/out_game/mission_views.h"

namespace Velmora {

void RegisterOutGameTypes(TypeRegistry& types) {
    types.Add<AItemModel, CurrencyModel, InventoryItemModel, ExplosiveModel>();
    // The four concrete grants match the branches of `GrantModuleFactory::Create`; a new kind has
    // to be added in both places.
    types.Add<AGrantType, GrantType_NoAds, GrantType_FieldItem, GrantType_Miner, GrantType_Item>();
    types.Add<GrantIconDefinitions, AGrantIconDefGroup, GrantIconDefGroup_NoAds>();
    types.Add<CurrencyView, InventoryItemView, InventoryView>();
    types.Add<RewardItemView, RewardListView, ItemGetWindow>();
    types.Add<MissionView, DailyMissionWindow, CurrentTutorialQuestView, TutorialQuestUI>();
    types.Add<OutGameUtility>();
}

}  // namespace Velmora
