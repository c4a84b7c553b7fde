/*
 * Fills the registry it is given by calling the registration function of each module in a fixed
 * sequence, and then adds the types of the app layer directly. Content can name a type only if it
 * is registered from here, so a new module needs its call in this function and a new app type its
 * own Add.
 */
#include "app/registered_types.h"

#include "app/debug_commands.h"
#include "app/game_main.h"
#include "app/loading_scene.h"
#include "app/rules/campaign_rules.h"
#include "app/save_notif_canvas.h"
#include "base/type_registry.h"
#include "core/start_up_types.h"
#include "debug/debug_types.h"
#include "ecs/ecs_types.h"
#include "engine/engine.h"
#include "model/components/component_types.h"
#include "model/definitions/base_definition_types.h"
#include "model/gameplay_types.h"
#include "model/utility/utility_types.h"
#include "save/save_types.h"
#include "services/service_types.h"
#include "systems/luggage/luggage_types.h"
#include "systems/missions/mission_types.h"
#include "systems/out_game/out_game_types.h"
#include "systems/presets/preset_types.h"
#include "views/exploration_view_types.h"
#include "views/menus/shop/shop_view_types.h"
#include "views/mining_view_types.h"
#include "views/view_types.h"
#include "views/world/transport_view_types.h"

namespace Velmora {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterEcsTypes(types);

    // Definitions and records.
    RegisterUtilityTypes(types);
    RegisterBaseDefinitionTypes(types);
    RegisterGameplayDefinitionTypes(types);
    RegisterComponentTypes(types);

    // Saving.
    RegisterSaveTypes(types);

    // Start-up and utilities.
    RegisterStartUpTypes(types);
    RegisterServiceTypes(types);

    // Views.
    RegisterViewTypes(types);
    RegisterShopViewTypes(types);
    RegisterMiningViewTypes(types);
    RegisterExplorationViewTypes(types);
    RegisterTransportViewTypes(types);

    // Systems.
    RegisterMissionTypes(types);
    RegisterLuggageTypes(types);
    RegisterPresetTypes(types);
    RegisterOutGameTypes(types);

    // Debug mode and development tools.
    RegisterDebugTypes(types);
    // No condition guards the debug registrations, so these names are known in ordinary play as
    // well.
    RegisterDebugCommands(types);

    // The game scene.
    types.Add<GameMain>();
    types.Add<CampaignRules>();
    types.Add<SaveNotifCanvas>();
    // LoadingCanvas looks for a LoadingCanvasSceneLoader on its own object, so content that builds
    // the loading screen has to be able to name both.
    types.Add<LoadingCanvas, LoadingCanvasSceneLoader, LoadingScenePresenter>();
}

}  // namespace Velmora
