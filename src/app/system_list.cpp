// The systems of the game scene. Their order is the order of set-up, of the handlers on every hub member and of the
// per-frame update. Each gets the very records that the store holds, and changes them in place.
//
// A frame runs, in this order: the pre-updates (a system that must finish something before the others tick, such as
// the mission menu closing at midnight), then every update in list order, then the post-updates; the fixed steps of the
// physics tick their systems in list order too. A tick sees what the ticks above it did in the same frame, and a
// handler of a shared member runs after those of the systems above it. Where a block below gives no reason, its
// systems are grouped by subject and no dependency on their places is known; keep them as they are all the same, since
// a seeded run repeats its saves only with the same order of handlers.
#include "app/floor_atlas.h"
#include "app/game_main.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"
#include "model/save/purchasing_save_data.h"
#include "save/save_data_utility.h"
#include "services/ads/advertizement_utility.h"
#include "systems/economy/change_day_system.h"
#include "systems/economy/coin_system.h"
#include "systems/economy/collection_holder_system.h"
#include "systems/economy/currency_system.h"
#include "systems/economy/floor_system.h"
#include "systems/economy/game_rule_system.h"
#include "systems/economy/gift_threshold_system.h"
#include "systems/economy/money_exchanger_system.h"
#include "systems/economy/shop_free_item_system.h"
#include "systems/economy/upgrade_system.h"
#include "systems/framework/life_time_system.h"
#include "systems/framework/master_system.h"
#include "systems/framework/pool_system.h"
#include "systems/framework/sound_system.h"
#include "systems/framework/touch_system.h"
#include "systems/framework/tween_system.h"
#include "systems/items/explosive_item_collector_system.h"
#include "systems/items/explosive_item_system.h"
#include "systems/items/field_item_spawner_system.h"
#include "systems/items/field_item_system.h"
#include "systems/items/purchase_item_system.h"
#include "systems/items/riding_system.h"
#include "systems/items/tnt_box_system.h"
#include "systems/items/treasure_chest_system.h"
#include "systems/luggage/buggage_holder_system.h"
#include "systems/luggage/craft_area_system.h"
#include "systems/luggage/player_storage_system.h"
#include "systems/luggage/release_point_system.h"
#include "systems/luggage/storage_system.h"
#include "systems/miners/come_here_ui_system.h"
#include "systems/miners/human_rendering_system.h"
#include "systems/miners/minion_increase_area_system.h"
#include "systems/miners/minion_spawner_system.h"
#include "systems/miners/pic_man_system.h"
#include "systems/miners/porter_system.h"
#include "systems/miners/reward_miner_system.h"
#include "systems/mining/assign_arrow_system.h"
#include "systems/mining/coal_release_point_system.h"
#include "systems/mining/collector_collider_system.h"
#include "systems/mining/drop_item_system.h"
#include "systems/mining/fuel_tank_system.h"
#include "systems/mining/natural_resource_collector_system.h"
#include "systems/mining/natural_resource_system.h"
#include "systems/mining/resource_storage_space_system.h"
#include "systems/missions/mission_count_system.h"
#include "systems/missions/mission_system.h"
#include "systems/missions/quest_guide_system.h"
#include "systems/missions/tutorial_arrow_system.h"
#include "systems/missions/tutorial_quest_system.h"
#include "systems/reporting/byte_brew_bridge_system.h"
#include "systems/reporting/haptics_system.h"
#include "systems/transport/bridge_system.h"
#include "systems/transport/minecart_action_area_system.h"
#include "systems/transport/minecart_system.h"
#include "systems/transport/railway_system.h"
#include "systems/ui/collection_ui_system.h"
#include "systems/ui/currency_ui_systems.h"
#include "systems/ui/drill_bar_ui_manager.h"
#include "systems/ui/explosive_ui_system.h"
#include "systems/ui/field_item_ui_system.h"
#include "systems/ui/floor_map_system.h"
#include "systems/ui/mission_ui_system.h"
#include "systems/ui/pop_up_ui_system.h"
#include "systems/ui/quest_ui_system.h"
#include "systems/ui/setting_ui_system.h"
#include "systems/ui/shop_ui_system.h"
#include "systems/ui/stone_list_ui_system.h"
#include "systems/ui/swipe_to_move_ui_system.h"
#include "systems/ui/timer_ui_system.h"
#include "systems/ui/ui_system.h"
#include "systems/ui/upgrade_ui_manager.h"
#include "systems/world/camera_system.h"
#include "systems/world/floor_grid_generator_system.h"
#include "systems/world/location_system.h"
#include "systems/world/location_ui_system.h"
#include "systems/world/move_system.h"
#include "systems/world/next_floor_canvas_system.h"
#include "systems/world/show_map_canvas_system.h"
#include "systems/world/top_down_player_input_system.h"

namespace Velmora {

SystemList GameMain::CreateSystems() const {
    const auto settings = saveData->GetSaveData<SettingsSaveData>();
    const auto tutorial = saveData->GetSaveData<TutorialSaveData>();
    const auto inGame = saveData->GetSaveData<PlayerInGameSaveData>();
    const auto playerInfo = saveData->GetSaveData<PlayerInfoSaveData>();
    const auto groupList = saveData->GetSaveData<FloorGroupListSaveData>();
    const auto ads = saveData->GetSaveData<AdsSaveData>();
    const auto purchasing = saveData->GetSaveData<PurchasingSaveData>();
    const auto group = SaveDataUtility::GetCurrentFloorGroup(saveData);
    const auto floor = SaveDataUtility::GetCurrentFloor(saveData);
    const int floorIndex = atlas->GetCurrentFloorDefinitionIndex();
    const Ref<FloorDefinition> floorDefinition = atlas->GetCurrentFloorDefinition();

    SystemList systems;

    // The finger first, so that every system sees this frame's touch. Then the services that the others call from
    // their handlers and ticks. Timed sequences are stepped here, so a sequence handed over later in a frame takes
    // its first step in the next one.
    systems.Add<TouchSystem>();
    systems.Add<PoolSystem>();
    systems.Add<HapticsSystem>(settings, hapticsUtility);
    systems.Add<LifeTimeSystem>();
    systems.Add<TweenSystem>();
    systems.Add<SoundSystem>(settings, playerInfo);
    // Steering before moving, so that the player runs in the frame in which the finger moves.
    systems.Add<TopDownPlayerInputSystem>(tutorial);
    systems.Add<GameRuleSystem>();
    systems.Add<MoveSystem>();
    // Money and upgrades, then the mining in the order in which a stone travels: the workers and carriers, the rocks,
    // what collects from them, the drops, and where drops are stored, sold and burnt.
    systems.Add<CurrencySystem>(inGame->currencies);
    systems.Add<UpgradeSystem>(group, floorIndex);
    systems.Add<PorterSystem>();
    systems.Add<PicManSystem>();
    systems.Add<BuggageHolderSystem>();
    systems.Add<StorageSystem>();
    systems.Add<ReleasePointSystem>();
    systems.Add<MinionSpawnerSystem>();
    systems.Add<NaturalResourceSystem>(floor);
    systems.Add<NaturalResourceCollectorSystem>(inGame->stoneList, inGame->purchaseItems, inGame->fieldItems);
    systems.Add<CollectorColliderSystem>();
    systems.Add<DropItemSystem>(floor);
    systems.Add<ResourceStorageSpaceSystem>();
    systems.Add<CraftAreaSystem>();
    systems.Add<PlayerStorageSystem>();
    systems.Add<CoalReleasePointSystem>();
    systems.Add<MoneyExchangerSystem>();
    systems.Add<FuelTankSystem>(floor, group);
    // The floor's progress: its signs, the gift bar, the miners' pad, and the floor itself.
    systems.Add<NextFloorCanvasSystem>();
    systems.Add<ShowMapCanvasSystem>();
    systems.Add<GiftThresholdSystem>(floor);
    systems.Add<MinionIncreaseAreaSystem>(floor, advertizementUtility);
    systems.Add<FloorSystem>(floorDefinition, floor);
    systems.Add<CoinSystem>();
    // Rails, carts, explosives and bridges.
    systems.Add<RailwaySystem>();
    systems.Add<MinecartSystem>(floor, inGame->repair, advertizementUtility, localNotificationUtility);
    systems.Add<MinecartActionAreaSystem>();
    systems.Add<ExplosiveItemSystem>();
    systems.Add<ExplosiveItemCollectorSystem>(inGame->explosives, tutorial);
    systems.Add<BridgeSystem>(floor, inGame->repair, advertizementUtility, localNotificationUtility);
    // Quests and missions.
    systems.Add<MissionCountSystem>(saveData, floor->quest);
    systems.Add<TutorialQuestSystem>(floor->quest, groupList, advertizementUtility);
    systems.Add<TutorialArrowSystem>();
    systems.Add<QuestGuideSystem>(floorDefinition, floor);
    systems.Add<AssignArrowSystem>();
    systems.Add<MissionSystem>(inGame->missions, localNotificationUtility);
    // Field items, rides and the shop's free offers.
    systems.Add<FieldItemSpawnerSystem>(inGame->purchaseItems);
    systems.Add<FieldItemSystem>(inGame->fieldItems);
    systems.Add<RidingSystem>(inGame->purchaseItems, inGame->fieldItems);
    systems.Add<PurchaseItemSystem>(inGame->purchaseItems, purchasing, ads, advertizementUtility);
    systems.Add<ShopFreeItemSystem>(inGame->dailyOffers, advertizementUtility);
    // The camera follows the player after the moves above, and the day turns.
    systems.Add<HumanRenderingSystem>();
    systems.Add<CameraSystem>();
    systems.Add<ChangeDaySystem>(playerInfo);
    // The interface, after the rules: in a raise of a shared member, the game has changed before it is shown.
    systems.Add<CoinUISystem>();
    systems.Add<DrillBarUIManager>();
    systems.Add<StoneListUISystem>(advertizementUtility);
    systems.Add<CollectionUISystem>(inGame->collection, advertizementUtility);
    systems.Add<SwipeToMoveUISystem>(tutorial);
    systems.Add<UpgradeUIManager>(advertizementUtility);
    systems.Add<QuestUISystem>();
    systems.Add<LocationSystem>();
    systems.Add<LocationUISystem>();
    systems.Add<ComeHereUISystem>(tutorial);
    systems.Add<SettingUISystem>();
    systems.Add<FieldItemUISystem>(advertizementUtility);
    systems.Add<TimerUISystem>();
    systems.Add<ExplosiveUISystem>(advertizementUtility);
    systems.Add<TokenUISystem>();
    systems.Add<FloorMapSystem>(floorGroups, groupList);
    systems.Add<MissionUISystem>(groupList);
    systems.Add<ShopUISystem>(purchasing, tutorial);
    // Cages, boxes, chests and the collection book.
    systems.Add<RewardMinerSystem>(floor, advertizementUtility);
    systems.Add<TNTBoxSystem>(tutorial);
    systems.Add<TreasureChestSystem>(floor, advertizementUtility);
    systems.Add<CollectionHolderSystem>(inGame->collection);
    // Cells are spawned around where the camera has moved to in this frame.
    systems.Add<FloorGridGeneratorSystem>();
    // Analytics assigns its members rather than adding to them, so no other system may subscribe to those. The root
    // of the interface is last: it ticks its canvases' managers once the frame's rules have run.
    systems.Add<ByteBrewBridgeSystem>(saveData, advertizementUtility);
    systems.Add<PopUpUISystem>();
    systems.Add<UISystem>(canvases);

    return systems;
}

}  // namespace Velmora
