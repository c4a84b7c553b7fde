/*
 * Wires callbacks of the hub to analytics events, adding little beyond names, filters and text
 * formatting. SetupEvents installs the reporters; SystemSetupBeforeStart then reports the start of
 * the game and hooks up the remote values. Reports that need the play time go through
 * SendWithPlayTime, while missions, daily offers, rewarded ads and logged errors go to the
 * analytics directly. The handlers read the save when a report fires, not when they are installed.
 */
#include "systems/reporting/byte_brew_bridge_system.h"

#include "base/log.h"
#include "model/collection/collection_item.h"
#include "model/definitions/floor_gift_threshold.h"
#include "model/economy/upgrade_type.h"
#include "model/field_items/field_item.h"
#include "model/missions/mission_implementations.h"
#include "model/missions/tutorial_quest_definition.h"
#include "model/save/player_save_data.h"
#include "save/save_data_utility.h"
#include "services/ads/advertizement_utility.h"
#include "services/analytics/event_analytics.h"

namespace Velmora {
namespace {

// Dashboards know the events and the rewarded ads by these names.
constexpr const char* EVENT_LOG = "Log";
constexpr const char* EVENT_GAME_START = "GameStart";
constexpr const char* EVENT_UPGRADE = "Upgrade";
constexpr const char* EVENT_QUEST_CLEARED = "QuestCleared";
constexpr const char* EVENT_GIFT_RECEIVED = "GiftReceived";
constexpr const char* EVENT_FLOOR_CLEARED = "FloorCleared";
constexpr const char* EVENT_FLOOR_MAP_LEVEL_UP = "FloorMapLevelUp";
constexpr const char* EVENT_COLLECTION_ADDED = "CollectionAdded";
constexpr const char* EVENT_EXPLOSIVE_BUTTON_CLICKED = "ExplosiveButtonClicked";
constexpr const char* EVENT_MINECART_SELL = "MinecartSell";
constexpr const char* EVENT_MINECART_RIDE = "MinecartRide";
constexpr const char* EVENT_MISSION_CLEARED = "MissionCleared";
constexpr const char* EVENT_MISSION_COMPLETIONIST_CLEARED = "MissionCompletionistCleared";
constexpr const char* EVENT_DAILY_OFFER = "DailyOffer";
constexpr const char* EVENT_REWARD_ADS = "RewardAds";

// These travel as the "id" value of the single RewardAds event, not as event names of their own.
constexpr const char* ID_GET_RANDOM_ITEM = "GetRandomItem";
constexpr const char* ID_ADD_TNT = "AddTNT";
constexpr const char* ID_DOUBLE_GIFT_BOX = "DoubleGiftBox";
constexpr const char* ID_DOUBLE_COLLECTION_ITEM = "DoubleCollectionItem";
constexpr const char* ID_UPGRADE_PANEL_ADD_COIN = "UpgradePanelAddCoin";
constexpr const char* ID_REPAIR_MINECART = "RepairMinecart";
constexpr const char* ID_REPAIR_BRIDGE = "RepairBridge";
constexpr const char* ID_ADD_MINER = "AddMiner";

}  // namespace

using std::to_string;

// The analytics are looked up once, here, and kept. The provider therefore has to be in place
// before this system is built.
ByteBrewBridgeSystem::ByteBrewBridgeSystem(Ref<SaveData> saveData, Ref<AdvertizementUtility> advertizementUtility)
    : saveData(saveData), advertizementUtility(advertizementUtility), analytics(Provider<AEventAnalytics>()) {}

void ByteBrewBridgeSystem::SetupEvents() {
    // The handler is called for log entries of other kinds too, so it filters for errors itself
    // before anything is sent.
    Log::OnEntry().Add(this, [this](const LogEntry& entry) {
        // The provider may end before the scene when the game closes.
        if (!entry.IsError() || !analytics) return;
        analytics->SendEvent(
            EVENT_LOG,
            {{"condition", entry.message}, {"stackTrace", entry.stackTrace}, {"type", EnumName(entry.type)}});
    });
    SetupProgressReports();
    SetupRewardAdReports();
    // These two reporters are plain functions that need nothing from this system, so they are set
    // without an owner.
    gameEvent->onByteBrewEventPreInterstitial.Set(SendEventPreInterstitialAds);
    gameEvent->onByteBrewEventPostInterstitial.Set(SendEventPostInterstitialAds);

    // Joins the hub straight to the advertising service, which is registered as the owner in place
    // of this system. No code of the bridge runs when these two fire.
    gameEvent->onEndedMissionCount.Add(&*advertizementUtility, &AdvertizementUtility::CheckQuestClear);
    gameEvent->onCheckQuestClear.Add(&*advertizementUtility, &AdvertizementUtility::SetQuest);
}

void ByteBrewBridgeSystem::SetupProgressReports() {
    GameEvent& hub = *gameEvent;
    hub.onByteBrewEventUpgrade.Set(this, [this](const UpgradeStatus& status) {
        // Thins out the reports to every fifth level: 5, 10 and 15 are sent, 7 is not.
        if (status.level % 5 != 0) return;
        SendWithPlayTime(
            EVENT_UPGRADE,
            {{"floor", CurrentFloorID()}, {"type", status.upgradeType->id}, {"level", to_string(status.level)}});
    });
    hub.onByteBrewEventQuestCleared.Set(this, [this](Ref<TutorialQuestDefinition> quest) {
        // The description goes along with the id, so the event can be read without the quest
        // definitions.
        SendWithPlayTime(EVENT_QUEST_CLEARED, {{"id", quest->id}, {"description", quest->description}});
    });
    hub.onByteBrewEventGiftReceived.Set(this, [this](const FloorGift& gift, int giftIndex) {
        SendWithPlayTime(
            EVENT_GIFT_RECEIVED,
            {{"floor", CurrentFloorID()}, {"giftIndex", to_string(giftIndex)}, {"type", gift.fieldItem->id}});
    });
    hub.onByteBrewEventFloorCleared.Set(this, [this](const std::string& floorID, int level) {
        // The total is taken from the save when the report fires, so it reflects whatever the save
        // holds at that moment.
        const int count = SaveDataUtility::GetTotalFloorClearCount(saveData);
        // Sends one less than the level the hub passes: a level of 3 is reported as "2".
        SendWithPlayTime(EVENT_FLOOR_CLEARED,
                         {{"count", to_string(count)}, {"id", floorID}, {"level", to_string(level - 1)}});
    });
    hub.onByteBrewEventFloorMapLevelUp.Set(this, [this](const std::string& floorGroupID, int level) {
        // Lowered by one in the same way as the floor-cleared report, which keeps the two
        // comparable.
        SendWithPlayTime(EVENT_FLOOR_MAP_LEVEL_UP, {{"id", floorGroupID}, {"level", to_string(level - 1)}});
    });
    hub.onByteBrewEventCollectionAdded.Set(this, [this](Ref<CollectionItem> item, int collectionItemsCount) {
        // Two different counts go out: "count" is the item's own current count, while
        // "collectionItemsCount" is the number handed over by the hub.
        SendWithPlayTime(EVENT_COLLECTION_ADDED, {{"item", item->id},
                                                  {"level", to_string(item->currentLevel)},
                                                  {"count", to_string(item->currentCount)},
                                                  {"collectionItemsCount", to_string(collectionItemsCount)}});
    });
    hub.onByteBrewEventExplosiveButtonClicked.Set(this, [this] { SendWithPlayTime(EVENT_EXPLOSIVE_BUTTON_CLICKED); });
    hub.onByteBrewEventMinecartSell.Set(this, [this] { SendWithPlayTime(EVENT_MINECART_SELL); });
    hub.onByteBrewEventMinecartRide.Set(this, [this] { SendWithPlayTime(EVENT_MINECART_RIDE); });
    hub.onByteBrewEventMissionCleared.Set(this, [this](Ref<AMissionDefinition> mission) {
        // This report and the two after it bypass SendWithPlayTime, so they carry no play time and
        // go out even without a player record.
        analytics->SendEvent(EVENT_MISSION_CLEARED, {{"id", mission->id}, {"description", mission->description}});
    });
    hub.onByteBrewEventMissionCompletionistCleared.Set(this, [this](MissionType type) {
        // The type is sent by its name, so reordering the enumeration would not change the meaning
        // of earlier reports.
        analytics->SendEvent(EVENT_MISSION_COMPLETIONIST_CLEARED, {{"type", EnumName(type)}});
    });
    hub.onByteBrewEventDailyOffer.Set(this, [this](const std::string& id, int count) {
        analytics->SendEvent(EVENT_DAILY_OFFER, {{"id", id}, {"count", to_string(count)}});
    });
}

void ByteBrewBridgeSystem::SetupRewardAdReports() {
    // Whatever a report carries, an item's id or a number or nothing, becomes the description.
    const auto report = [this](auto& member, const char* id) {
        // The generic handler lets one helper serve hub members with different signatures. It
        // copies only the pointer to the id, which is enough because the ids are string literals
        // that last for the whole run.
        member.Set(this, [this, id](const auto&... detail) {
            // Joins the details without a separator: "a" and 5 would become "a5". The fold starts
            // from a string, so it also compiles for a member that passes no arguments.
            const std::string description = (std::string() + ... + fmt::format("{}", detail));
            analytics->SendEvent(EVENT_REWARD_ADS, {{"id", id}, {"description", description}});
        });
    };
    report(gameEvent->onByteBrewEventRewardAds_GetRandomItem, ID_GET_RANDOM_ITEM);
    report(gameEvent->onByteBrewEventRewardAds_AddTNT, ID_ADD_TNT);
    report(gameEvent->onByteBrewEventRewardAds_DoubleGiftBox, ID_DOUBLE_GIFT_BOX);
    report(gameEvent->onByteBrewEventRewardAds_DoubleCollectionItem, ID_DOUBLE_COLLECTION_ITEM);
    report(gameEvent->onByteBrewEventRewardAds_UpgradePanelAddCoin, ID_UPGRADE_PANEL_ADD_COIN);
    report(gameEvent->onByteBrewEventRewardAds_RepairMinecart, ID_REPAIR_MINECART);
    report(gameEvent->onByteBrewEventRewardAds_RepairBridge, ID_REPAIR_BRIDGE);
    report(gameEvent->onByteBrewEventRewardAds_AddMiner, ID_ADD_MINER);
}

void ByteBrewBridgeSystem::SystemSetupBeforeStart() {
    // Without a player record the start is not reported, but the remote configuration below is
    // still set up.
    if (const auto player = saveData->GetSaveData<PlayerInfoSaveData>())
        SendWithPlayTime(EVENT_GAME_START, {{"loginCount", to_string(player->loginCount)},
                                            {"loginCountByDay", to_string(player->loginCountByDay)}});
    InitializeRemoteConfigs();
}

// Takes the values by copy, so the play time can be appended without touching the caller's list.
void ByteBrewBridgeSystem::SendWithPlayTime(const std::string& name, EventValues values) const {
    // Fetched anew for each event, so the play time is the one at the moment of sending.
    const auto player = saveData->GetSaveData<PlayerInfoSaveData>();
    if (!player) return;
    values.emplace_back("playTime", to_string(player->playTime));
    analytics->SendEvent(name, values);
}

// The save must have a current floor whenever a report asks for this id, since the result is used
// directly.
std::string ByteBrewBridgeSystem::CurrentFloorID() const { return SaveDataUtility::GetCurrentFloor(saveData)->id; }

}  // namespace Velmora
