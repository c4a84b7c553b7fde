/*
 * Enters the gameplay types in the registry that the caller passes in, with the Add calls grouped
 * by area. The header only declares the registry class, so callers are spared the many includes
 * that naming these types needs here. The function keeps no state of its own.
 */
#include "model/gameplay_types.h"

#include "base/type_registry.h"
#include "model/collection/collection_buffs.h"
#include "model/collection/collection_item.h"
#include "model/economy/currency_definition.h"
#include "model/economy/product_definition.h"
#include "model/economy/upgrade_calculation.h"
#include "model/economy/upgrade_type.h"
#include "model/field_items/consumable_items.h"
#include "model/field_items/timed_items.h"
#include "model/grid/character_map.h"
#include "model/grid/floor_grid.h"
#include "model/grid/floor_grid_generator.h"
#include "model/grid/floor_grid_generator_component.h"
#include "model/grid/floor_grid_settings.h"
#include "model/grid/map_legend.h"
#include "model/grid/terrain_renderer.h"
#include "model/grid/terrain_style.h"
#include "model/missions/mission_counter.h"
#include "model/missions/mission_implementations.h"
#include "model/missions/rewards.h"
#include "model/missions/tutorial_quest_definition.h"
#include "model/notifications/notification_settings.h"

namespace Velmora {

void RegisterGameplayDefinitionTypes(TypeRegistry& types) {
    types.Add<CurrencyDefinition, ProductDefinition>();
    types.Add<UpgradeType, UpgradeCalculation, UpgradeCalculation_MinerCount>();
    types.Add<UpgradeCalculation_PlayerPickaxe, UpgradeCalculation_MinerPickaxe, UpgradeCalculation_PlayerCapacity>();

    // An asset such as FloorGrid, a scene behaviour such as FloorGridGenerator and an entity
    // component such as FloorGridGeneratorComponent are added in the same way. Nested types such
    // as FloorGrid::Cell are not listed here; the Describe of their owner passes them on as
    // fields. ProxyCell is not listed either, as proxies are built from the cells at run time.
    types.Add<FloorGrid, FloorGridSettings, CharacterMap, MapLegend, FloorGridGenerator, FloorGridGeneratorComponent>();
    types.Add<TerrainStyle, TerrainRenderer>();

    types.Add<CollectionItem, CollectionDatabase, CollectionBuff, CollectionBuff_Empty>();
    types.Add<CollectionBuff_PlayerAttackPower, CollectionBuff_MinerAttackPower>();
    types.Add<CollectionBuff_PlayerAttackSpeed, CollectionBuff_MinerAttackSpeed>();
    types.Add<CollectionBuff_PlayerCapacity, CollectionBuff_PlayerMoveSpeed>();

    types.Add<AFieldItem, FieldItem_Coin, FieldItem_TNT, FieldItem_Token, FieldItem_Pickaxe, FieldItem_Vehicle>();

    types.Add<AMissionDefinition, NormalMissionDefinition, AMissionCountTypeAttribute>();
    types.Add<MissionImplementations, DailyMissionImplementations, WeeklyMissionImplementations>();
    types.Add<TutorialQuestDefinition, FloorQuestImplementations, ATQStartResponseAttribute>();
    types.Add<ARewardItemAttribute, Reward_Coin, Reward_Currency, Reward_Pickaxe, Reward_Scooter, Reward_TNT>();

    types.Add<NotificationSettings>();
}

}  // namespace Velmora
