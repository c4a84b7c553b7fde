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

using std::to_string;

ByteBrewBridgeSystem::ByteBrewBridgeSystem(Ref<SaveData> saveData, Ref<AdvertizementUtility> advertizementUtility)
    : saveData(saveData), advertizementUtility(advertizementUtility), analytics(Provider<AEventAnalytics>()) {}

void ByteBrewBridgeSystem::SetupEvents() {
    Log::OnEntry().Add(this, [this](const LogEntry& entry) {
        // The provider may end before the scene when the game closes.
        if (!entry.IsError() || !analytics) return;
        analytics->SendEvent(
            "Log", {{"condition", entry.message}, {"stackTrace", entry.stackTrace}, {"type", EnumName(entry.type)}});
    });
    SetupProgressReports();
    SetupRewardAdReports();
    gameEvent->onByteBrewEventPreInterstitial.Set(SendEventPreInterstitialAds);
    gameEvent->onByteBrewEventPostInterstitial.Set(SendEventPostInterstitialAds);

    gameEvent->onEndedMissionCount.Add(&*advertizementUtility, &AdvertizementUtility::CheckQuestClear);
    gameEvent->onCheckQuestClear.Add(&*advertizementUtility, &AdvertizementUtility::SetQuest);
}

void ByteBrewBridgeSystem::SetupProgressReports() {
    GameEvent& hub = *gameEvent;
    hub.onByteBrewEventUpgrade.Set(this, [this](const UpgradeStatus& status) {
        if (status.level % 5 != 0) return;
        SendWithPlayTime(
            "Upgrade",
            {{"floor", CurrentFloorID()}, {"type", status.upgradeType->id}, {"level", to_string(status.level)}});
    });
    hub.onByteBrewEventQuestCleared.Set(this, [this](Ref<TutorialQuestDefinition> quest) {
        SendWithPlayTime("QuestCleared", {{"id", quest->id}, {"description", quest->description}});
    });
    hub.onByteBrewEventGiftReceived.Set(this, [this](const FloorGift& gift, int giftIndex) {
        SendWithPlayTime(
            "GiftReceived",
            {{"floor", CurrentFloorID()}, {"giftIndex", to_string(giftIndex)}, {"type", gift.fieldItem->id}});
    });
    hub.onByteBrewEventFloorCleared.Set(this, [this](const std::string& floorID, int level) {
        const int count = SaveDataUtility::GetTotalFloorClearCount(saveData);
        SendWithPlayTime("FloorCleared",
                         {{"count", to_string(count)}, {"id", floorID}, {"level", to_string(level - 1)}});
    });
    hub.onByteBrewEventFloorMapLevelUp.Set(this, [this](const std::string& floorGroupID, int level) {
        SendWithPlayTime("FloorMapLevelUp", {{"id", floorGroupID}, {"level", to_string(level - 1)}});
    });
    hub.onByteBrewEventCollectionAdded.Set(this, [this](Ref<CollectionItem> item, int collectionItemsCount) {
        SendWithPlayTime("CollectionAdded", {{"item", item->id},
                                             {"level", to_string(item->currentLevel)},
                                             {"count", to_string(item->currentCount)},
                                             {"collectionItemsCount", to_string(collectionItemsCount)}});
    });
    hub.onByteBrewEventExplosiveButtonClicked.Set(this, [this] { SendWithPlayTime("ExplosiveButtonClicked"); });
    hub.onByteBrewEventMinecartSell.Set(this, [this] { SendWithPlayTime("MinecartSell"); });
    hub.onByteBrewEventMinecartRide.Set(this, [this] { SendWithPlayTime("MinecartRide"); });
    hub.onByteBrewEventMissionCleared.Set(this, [this](Ref<AMissionDefinition> mission) {
        analytics->SendEvent("MissionCleared", {{"id", mission->id}, {"description", mission->description}});
    });
    hub.onByteBrewEventMissionCompletionistCleared.Set(this, [this](MissionType type) {
        analytics->SendEvent("MissionCompletionistCleared", {{"type", EnumName(type)}});
    });
    hub.onByteBrewEventDailyOffer.Set(this, [this](const std::string& id, int count) {
        analytics->SendEvent("DailyOffer", {{"id", id}, {"count", to_string(count)}});
    });
}

void ByteBrewBridgeSystem::SetupRewardAdReports() {
    // Whatever a report carries, an item's id or a number or nothing, becomes the description.
    const auto report = [this](auto& member, const char* id) {
        member.Set(this, [this, id](const auto&... detail) {
            const std::string description = (std::string() + ... + fmt::format("{}", detail));
            analytics->SendEvent("RewardAds", {{"id", id}, {"description", description}});
        });
    };
    report(gameEvent->onByteBrewEventRewardAds_GetRandomItem, "GetRandomItem");
    report(gameEvent->onByteBrewEventRewardAds_AddTNT, "AddTNT");
    report(gameEvent->onByteBrewEventRewardAds_DoubleGiftBox, "DoubleGiftBox");
    report(gameEvent->onByteBrewEventRewardAds_DoubleCollectionItem, "DoubleCollectionItem");
    report(gameEvent->onByteBrewEventRewardAds_UpgradePanelAddCoin, "UpgradePanelAddCoin");
    report(gameEvent->onByteBrewEventRewardAds_RepairMinecart, "RepairMinecart");
    report(gameEvent->onByteBrewEventRewardAds_RepairBridge, "RepairBridge");
    report(gameEvent->onByteBrewEventRewardAds_AddMiner, "AddMiner");
}

void ByteBrewBridgeSystem::SystemSetupBeforeStart() {
    if (const auto player = saveData->GetSaveData<PlayerInfoSaveData>())
        SendWithPlayTime("GameStart", {{"loginCount", to_string(player->loginCount)},
                                       {"loginCountByDay", to_string(player->loginCountByDay)}});
    InitializeRemoteConfigs();
}

void ByteBrewBridgeSystem::SendWithPlayTime(const std::string& name, EventValues values) const {
    const auto player = saveData->GetSaveData<PlayerInfoSaveData>();
    if (!player) return;
    values.emplace_back("playTime", to_string(player->playTime));
    analytics->SendEvent(name, values);
}

std::string ByteBrewBridgeSystem::CurrentFloorID() const { return SaveDataUtility::GetCurrentFloor(saveData)->id; }

}  // namespace Velmora
