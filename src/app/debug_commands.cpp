/*
 * Carries out the debug menu's commands, each a small struct whose `Invoke` gets the scene's
 * presenter and the save. `Game` and `Hub` lead from that presenter to the game scene and its
 * event hub, and `Tuning` gives the shared definitions. Many commands then just call hub events,
 * so the same handlers run as in play; others write save records or call a utility. Look-ups come
 * ahead of the changes that depend on them, which keeps a command that cannot finish from leaving
 * half its work behind.
 */
#include "app/debug_commands.h"

#include "app/game_main.h"
#include "base/log.h"
#include "base/type_registry.h"
#include "core/singleton.h"
#include "debug/time_commands.h"
#include "model/components/explosive_components.h"
#include "model/components/player_input_component.h"
#include "model/components/rider_component.h"
#include "model/definitions/explosive_item_attribute.h"
#include "model/definitions/floor_group.h"
#include "model/field_items/timed_items.h"
#include "model/game_constants.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"
#include "save/save_data.h"
#include "services/ads/advertizement_utility.h"
#include "services/ads/max_sdk_connector.h"
#include "services/notifications/local_notification_utility.h"
#include "systems/framework/master_system.h"

namespace Velmora {
namespace {

using Presenter = Ref<AScenePresenter>;
using Store = Ref<SaveData>;

// 86400 seconds are 24 hours, the length of the pickaxe and scooter grants.
constexpr float grantSeconds = 86400;
constexpr float finishSeconds = 5;

// The cast is followed without a test, so these commands work only while the presenter is a
// `GameMain`.
GameMain& Game(Presenter presenter) { return *presenter.As<GameMain>(); }
// The master system exists only once `GameMain` has built its systems, so a command that goes
// through the hub cannot work before then.
GameEvent& Hub(Presenter presenter) { return Game(presenter).GetMasterSystem()->gameEvent; }
const ResourcesData& Tuning() { return *Singleton::instance->resourceData; }

template <class Group>
Ref<Entity> First(Presenter presenter) {
    return Game(presenter).GetMasterSystem()->entityManager.GetFirst<Group>();
}

// Gives the first definition with this id, or an empty reference when the list has none. Callers
// test the result before they use it.
template <class Definition>
Ref<Definition> WithId(const std::vector<Ref<Definition>>& definitions, std::string_view id) {
    for (const Ref<Definition>& definition : definitions)
        if (definition->id == id) return definition;
    return {};
}

}  // namespace

struct Debug_AddToken final : IDebugCommand_ValueInt {
    std::string commandName() const override { return "AddToken"; }
    void Invoke(Presenter presenter, Store, int value) override {
        GameEvent& hub = Hub(presenter);
        // With no currency of the id "Token" the command does nothing.
        if (const auto token = WithId(Tuning().currencyDefinitions, "Token")) hub.onIncreaseCurrency(token, value);
    }
};

struct Debug_Capacity final : IDebugCommand_ValueInt {
    std::string commandName() const override { return "GetCapacity"; }
    void Invoke(Presenter presenter, Store, int value) override { Hub(presenter).onDebugAddCapacity(value); }
};

struct Debug_Coal final : IDebugCommand_ValueInt {
    std::string commandName() const override { return "GetCoal"; }
    void Invoke(Presenter presenter, Store, int value) override {
        // Spawns the coal as drop items by id, where the token and coin commands raise a balance
        // directly.
        Hub(presenter).onEnforceSpawnDropItem("Coal", value);
    }
};

struct Debug_Coin final : IDebugCommand_ValueInt {
    std::string commandName() const override { return "GetCoin"; }
    void Invoke(Presenter presenter, Store, int value) override {
        GameEvent& hub = Hub(presenter);
        // Coins belong to a floor group, so the currency is taken from the current one. The same
        // button therefore fills a different balance in a group that has another `coinCurrency`.
        if (const Ref<FloorGroup> group = hub.getCurrentFloorGroup())
            hub.onIncreaseCurrency(group->coinCurrency, value);
    }
};

struct Debug_FinishItemTime final : IDebugCommand_Action {
    std::string commandName() const override { return "Finish\nItemTime"; }
    void Invoke(Presenter presenter, Store saveData) override {
        GameEvent& hub = Hub(presenter);
        // Worked out once, so that all the timers share one end: pressed at 12:00:00, each runs
        // out at 12:00:05, however long it had left.
        const DateTime end = Time::Now().AddSeconds(finishSeconds);
        for (const auto& item : saveData->GetSaveData<PlayerInGameSaveData>()->fieldItems->items) {
            item->finishTime = DateTimeRaw(end);
            // The record and the timer on screen are set separately, and both need the new end to
            // agree.
            hub.onOverrideTimerUI(item->id, finishSeconds);
        }
        // The no-ads time lies in its own record, in binary form rather than as a `DateTimeRaw`,
        // and is shortened even when there are no field items.
        saveData->GetSaveData<AdsSaveData>()->noAdsDepriveDate = ToBinaryDate(end);
        hub.onOverrideTimerUI("NoAds", finishSeconds);
    }
};

struct Debug_FloorClear final : IDebugCommand_Action {
    std::string commandName() const override { return "Clear\nFloor"; }
    void Invoke(Presenter presenter, Store) override {
        GameEvent& hub = Hub(presenter);
        // Raises the three events in a fixed order: the norma, then the floor, then the effect for
        // the next one. Handlers of a later event can count on the earlier ones having been
        // raised.
        hub.onNormaClear();
        hub.onFloorClear();
        hub.onNextFloorEffect();
    }
};

struct Debug_GetTNT final : IDebugCommand_ValueInt {
    std::string commandName() const override { return "GetTNT"; }
    void Invoke(Presenter presenter, Store, int value) override {
        GameEvent& hub = Hub(presenter);
        const auto explosive = WithId(Tuning().explosiveItemAttributeList, "TNT");
        const Ref<Entity> player = First<PlayerGroup>(presenter);
        const auto collector = player ? player->GetComponent<ExplosiveItemCollectorComponent>() : nullptr;
        // Both are needed, and both are tested before the first hub call. Otherwise a missing
        // collector would leave the count raised with the explosive not selected.
        if (!explosive || !collector) return;
        hub.onAddExplosiveItemCount(explosive, value);
        // Adding to the count does not select the explosive, so it is made the collector's current
        // one as a second step.
        hub.onChangeCurrentExplosiveItem(collector, explosive);
    }
};

struct Debug_GoldenPickaxe final : IDebugCommand_Action {
    std::string commandName() const override { return "GoldenPickaxe"; }
    void Invoke(Presenter presenter, Store) override {
        GameEvent& hub = Hub(presenter);
        FieldItemPickaxeData pickaxe = Tuning().purchaseGoldPickaxe->GetData(grantSeconds);
        // Marked on the local copy before it is handed over, so the handlers of the change see a
        // purchased pickaxe.
        pickaxe.isPurchase = true;
        hub.onChangeSpecialPickaxe(true, pickaxe);
        // Stored under the pickaxe's name with the same duration that `GetData` was given, so the
        // record and the pickaxe in hand agree on the length.
        hub.onSetPurchaseItemSaveData(pickaxe.name, grantSeconds);
    }
};

struct Debug_InterstitialOnOff final : IDebugCommand_Toggle {
    std::string commandName() const override { return "Inst\nOff"; }
    void Invoke(Presenter presenter, Store saveData) override {
        AdvertizementUtility& advertising = *Game(presenter).advertizementUtility;
        // The switch is on while interstitials are off.
        check = !check;
        Log::Info("Forced Interstitial is {}", check ? "ON" : "OFF");
        advertising.forcedInterstitialInfo.isPlay = check;
        const auto ads = saveData->GetSaveData<AdsSaveData>();
        ads->isShowBanner = ads->isShowInterstitial = check;
        saveData->GetSaveData<TutorialSaveData>()->isAllReadyShowShopButton = check;
    }
};

struct Debug_PermissionRequest final : IDebugCommand_Action {
    std::string commandName() const override { return "Request\nPermission"; }
    void Invoke(Presenter presenter, Store) override {
        // The utility is handed the address of the hub, which belongs to this scene's master
        // system and goes when the scene's presenter does.
        Game(presenter).localNotificationUtility->PermissionRequest(&Hub(presenter));
    }
};

struct Debug_QuestClear final : IDebugCommand_Action {
    std::string commandName() const override { return "Clear\nQuest"; }
    void Invoke(Presenter presenter, Store) override { Hub(presenter).onDebugEnforceQuestClear(); }
};

struct Debug_RandomGetCollection final : IDebugCommand_Action {
    std::string commandName() const override { return "Get\nRandomCollection"; }
    void Invoke(Presenter presenter, Store) override { Hub(presenter).onDebugGetRandomCollectionItem(); }
};

struct Debug_RandomItem final : IDebugCommand_Action {
    std::string commandName() const override { return "Get\nRandomItem"; }
    void Invoke(Presenter presenter, Store) override {
        // Read once, before anything spawns, so the spawner and the item appear at the same spot.
        // It needs a player entity in the scene.
        const Vec3 position = First<PlayerGroup>(presenter)->transform->Position();
        Hub(presenter).onSpawnRandomFieldItemSpawner(position);
        Hub(presenter).onSpawnRandomFieldItem(position);
    }
};

struct Debug_SaveReset final : IDebugCommand_Action {
    std::string commandName() const override { return "DeleteSave\nAndReset"; }
    void Invoke(Presenter presenter, Store saveData) override {
        // Followed first: with no scene to reload, the save must stay.
        AScenePresenter& scene = *presenter;
        // The save and its backup both go, before the scene is asked to load again, so that the
        // new scene does not start from either.
        saveData->Delete();
        saveData->DeleteBackup();
        scene.onChangeScene({"GameScene"});
    }
};

struct Debug_Scooter final : IDebugCommand_Action {
    std::string commandName() const override { return "Scooter"; }
    void Invoke(Presenter presenter, Store) override {
        GameEvent& hub = Hub(presenter);
        const Ref<FieldItem_Vehicle> vehicle = Tuning().purchasedVehicle;
        const Ref<Entity> rider = First<RiderGroup>(presenter);
        // The spawn comes first because its result is the very item the rider is then put on. It
        // appears at the rider's own position.
        const auto item = hub.onEnforceSpawnFieldItem(vehicle, rider->transform->Position());
        hub.onRideVehicle(rider->GetComponent<RiderComponent>(), item, vehicle, 1);
        // The ride is also recorded under the vehicle's id, as a purchase lasting the 24 hours of
        // `grantSeconds`.
        hub.onSetPurchaseItemSaveData(vehicle->id, grantSeconds);
    }
};

struct Debug_ShowFloorMap final : IDebugCommand_Action {
    std::string commandName() const override { return "Show\nFloorMap"; }
    void Invoke(Presenter presenter, Store) override { Hub(presenter).onShowFloorMap(); }
};

struct Debug_ShowInterstitial final : IDebugCommand_Action {
    std::string commandName() const override { return "Show\nInst"; }
    void Invoke(Presenter presenter, Store saveData) override {
        AdvertizementUtility& advertising = *Game(presenter).advertizementUtility;
        // The callback is empty because the command has nothing to do once the advertisement is
        // over.
        advertising.ShowInterstitial([] {}, 0);
        saveData->GetSaveData<TutorialSaveData>()->isAllReadyShowShopButton = true;
        advertising.onShowInterstitial();
    }
};

struct Debug_ShowMediationDebugger final : IDebugCommand_Action {
    std::string commandName() const override { return "Mediation\nDebugger"; }
    void Invoke(Presenter presenter, Store) override {
        const auto connector = Game(presenter).advertizementUtility->sdkConnector.As<MaxSdkConnector>();
        // The debugger belongs to the MAX connector. With another connector, or none, the cast
        // gives null and the button does nothing.
        if (!connector) return;
        Log::Info("Show Mediation Debugger");
        connector->ShowMediationDebugger();
    }
};

// Nothing else here names the structs above, so a new command must be put into one of these lists
// to be registered. Its place matters: the calls and the types within them run in menu order, and
// moving one moves its button.
void RegisterDebugCommands(TypeRegistry& types) {
    types.Add<Debug_AddToken, Debug_Capacity, Debug_Coal, Debug_Coin, Debug_FinishItemTime, Debug_FloorClear>();
    types.Add<Debug_GetTNT, Debug_GoldenPickaxe, Debug_InterstitialOnOff, Debug_PermissionRequest, Debug_QuestClear>();
    types.Add<Debug_RandomGetCollection, Debug_RandomItem, Debug_SaveReset, Debug_Scooter, Debug_ShowFloorMap>();
    types.Add<Debug_ShowInterstitial, Debug_ShowMediationDebugger, Debug_TimeScale, ToggleGameStop>();
}

}  // namespace Velmora
