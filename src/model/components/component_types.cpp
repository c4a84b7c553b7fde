/*
 * Hands the component records and their groups to the type registry in one pass. Types are passed
 * as template arguments, so each one needs its header included above. A record and its group are
 * separate entries, and listing one does not list the other.
 */
#include "model/components/component_types.h"

#include "base/type_registry.h"
#include "model/components/bridge_component.h"
#include "model/components/buggage_component.h"
#include "model/components/camera_follower_component.h"
#include "model/components/collection_components.h"
#include "model/components/collector_collider_component.h"
#include "model/components/craft_area_component.h"
#include "model/components/dollar_components.h"
#include "model/components/drop_item_component.h"
#include "model/components/explosive_components.h"
#include "model/components/field_item_components.h"
#include "model/components/floor_component.h"
#include "model/components/fuel_tank_component.h"
#include "model/components/gate_components.h"
#include "model/components/hud_components.h"
#include "model/components/human_component.h"
#include "model/components/life_time_component.h"
#include "model/components/location_component.h"
#include "model/components/location_ui_component.h"
#include "model/components/menu_components.h"
#include "model/components/minecart_component.h"
#include "model/components/minion_increase_area_component.h"
#include "model/components/minion_spawner_component.h"
#include "model/components/money_exchanger_component.h"
#include "model/components/move_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/natural_resource_component.h"
#include "model/components/particle_effect_component.h"
#include "model/components/pic_man_component.h"
#include "model/components/player_input_component.h"
#include "model/components/porter_component.h"
#include "model/components/railway_component.h"
#include "model/components/release_point.h"
#include "model/components/release_point_component.h"
#include "model/components/repairable.h"
#include "model/components/reward_miner_component.h"
#include "model/components/rider_component.h"
#include "model/components/sound_component.h"
#include "model/components/storage_component.h"
#include "model/components/upgrade_area_component.h"
#include "model/components/virtual_pad_ui.h"

namespace Velmora {

// A new component needs a line here for its record and, if it is to have a group, for that group
// too. The calls are cut by length as well as by subject, so a group may stand on the line below
// its record.
void RegisterComponentTypes(TypeRegistry& types) {
    types.Add<CoalReleasePointComponent, ResourceStorageSpaceComponent, CoalReleasePointGroup>();
    types.Add<ResourceStorageSpaceGroup>();
    // `MinionAssignPointComponent` is listed without a group of its own.
    types.Add<NaturalResourceComponent, MinionAssignPointComponent, NaturalResourceGroup>();
    types.Add<NaturalResourceCollectorComponent, NaturalResourceCollectorGroup>();
    types.Add<CollectorColliderComponent, CollectorColliderGroup>();
    types.Add<PicManComponent, PicManGroup>();
    types.Add<PorterComponent, PorterGroup>();
    types.Add<MinionSpawnerComponent, MinionSpawnerGroup>();
    types.Add<MinionIncreaseAreaComponent, MinionIncreaseAreaGroup>();
    types.Add<ReleasePointComponent, ReleasePointGroup>();
    types.Add<RewardMinerComponent, RewardMinerGroup>();
    types.Add<FuelTankComponent, FuelTankGroup>();
    types.Add<MoneyExchangerComponent, MoneyExchangerGroup>();
    types.Add<DropItemComponent, TokenComponent, DropItemGroup>();
    // Both crafting records come first; the group of the second follows in the next call.
    types.Add<PlayerStorageComponent, CraftAreaComponent, PlayerStorageGroup>();
    types.Add<CraftAreaGroup>();
    types.Add<HumanComponent, HumanGroup>();
    // Listed as a record alone, with no group beside it.
    types.Add<ParticleEffectComponent>();
    // `MultiHoldingBuggageComponent` is a `Behaviour` without fields, not an `IComponent`, yet it
    // is added in the same way. It is a mark on a piece and has no group.
    types.Add<BuggageComponent, BuggageHolderComponent, MultiHoldingBuggageComponent>();
    // `BuggageGroup` asks for a `MoveComponent` beside the `BuggageComponent`, though that record
    // is only added further down. The list is therefore not sorted by what a group needs.
    types.Add<BuggageGroup, BuggageHolderGroup>();
    types.Add<StorageComponent, BuggageSpawnerComponent, StorageGroup>();
    types.Add<BuggageSpawnerGroup>();
    types.Add<DollarPutPointComponent, DollarStackComponent>();
    // From here to `VirtualPadUI` the interface records are added without groups.
    types.Add<CoinUIComponent, TokenUIComponent, DrillBarUIManagerComponent>();
    types.Add<PopUpUIComponent, SwipeToMoveUIComponent, TimerUICompnent>();
    types.Add<ComeHereUIComponent, QuestUIComponent>();
    types.Add<CollectionUIComponent, ExplosiveUIComponent, FieldItemUIComponet>();
    types.Add<FloorMapComponent, MissionUIComponent, SettingUIComponent>();
    types.Add<ShopUIComponent, StoneListUIComponent, UpgradeUIManagerComponent>();
    types.Add<VirtualPadUI>();
    // The base `ARepairable` is not added itself; its fields come in through the `Describe` of the
    // bridge.
    types.Add<BridgeComponent, BridgeGroup>();
    types.Add<MinecartComponent, MinecartGroup>();
    types.Add<RailwayComponent, MinecartActionAreaComponent, RailwayGroup>();
    types.Add<MinecartActionAreaGroup>();
    types.Add<MoveComponent, MoveGroup>();
    types.Add<RiderComponent, RiderGroup>();
    // One record with two groups.
    types.Add<PlayerInputCompoennt, MovePlayerGroup, PlayerGroup>();
    types.Add<CameraFollowerComponent, CameraFollowerGroup>();
    types.Add<LocationComponent, LocationComponentGroup>();
    // Unlike the interface records above, `LocationUIComponent` has a group.
    // `LocationIconComponent` has none.
    types.Add<LocationIconComponent, LocationUIComponent, LocationUIComponentGroup>();
    types.Add<NextFloorCanvasComponent, ShowMapCanvasComponent>();
    types.Add<ExplosiveItemCollectorComponent, ExplosiveItemComponent, TNTBoxComponent>();
    // One group for each of the three records in the call before, in the same order.
    types.Add<ExplosiveItemCollectorGroup, ExplosiveItemGroup, TNTBoxGroup>();
    types.Add<FieldItemComponent, FieldItemSpawnerComponent, FieldItemGroup>();
    types.Add<FieldItemSpawnerGroup>();
    // The group belongs to the floor; `GiftThresholdComponent` is added as a record only.
    types.Add<FloorComponent, GiftThresholdComponent, FloorComponentGroup>();
    types.Add<TreasureChestComponent, TreasureChestOpenerComponent, CollectionHolderComponent>();
    // Chests, openers and holders each have a group, so each kind can be gathered without the
    // others.
    types.Add<TreasureChestGroup, TreasureChestOpenerGroup, CollectionHolderGroup>();
    types.Add<UpgradeAreaComponent, UpgradeAreaGroup>();
    // `LifeTimeGroup` covers only the second record; `SoundComponent` has no group here.
    types.Add<SoundComponent, LifeTimeComponent, LifeTimeGroup>();
}

}  // namespace Velmora
