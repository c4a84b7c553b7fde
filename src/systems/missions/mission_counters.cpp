/*
 * Ties counters to the hub's signals: `SetCountEvent` subscribes a handler that picks out what
 * matters and reports one or an amount. Some then report what was there before the start, while
 * the login counter subscribes to nothing and does its one report during the set-up. Subscribing
 * comes before a head start, because that report can end the mission, and a subscription made
 * afterwards would outlive the count.
 */
#include "systems/missions/mission_counters.h"

#include <algorithm>

#include "ecs/entity.h"
#include "engine/time.h"
#include "model/components/drop_item_component.h"
#include "model/components/natural_resource_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/natural_resource_data.h"
#include "model/economy/upgrade_type.h"
#include "model/game_event.h"
#include "model/game_stat.h"
#include "model/missions/mission_definition.h"
#include "model/save/player_in_game_save_data.h"
#include "save/save_data_utility.h"

namespace Velmora {

void MissionCount_AddMinion::SetCountEvent(SaveData& saveData) {
    CountEach(Hub().onMinionAdded);
    // Reported whole rather than through `ReportHeadStart`, so a crew of 4 towards a goal of 3
    // gives a progress of 4.
    if (HasHeadStart()) Report(SaveDataUtility::GetCurrentFloor(&saveData)->minerCount);
}

void MissionCount_Ads::SetCountEvent(SaveData&) { CountEach(Hub().onWatchedAds); }

// Runs whenever the count ends, so the two signals also go out when `StopCounters` ends a mission
// short of its goal.
void AMinerWorkCounter::DeleteCountEvent() {
    Hub().onSetHasAssignedMinerOnce();
    Hub().onShowComeHereUI();
    AHubMissionCounter::DeleteCountEvent();
}

void MissionCount_AssignMinion::SetCountEvent(SaveData&) { CountEach(Hub().onAssignCollector); }

void MissionCount_BrakeBlock::SetCountEvent(SaveData&) {
    Listen(Hub().onFinishCollect, [this](Ref<NaturalResourceComponent> stone) {
        if (!stone) return;
        if (dropItem.empty() ||
            std::count(dropItem.begin(), dropItem.end(), stone->naturalResourceData->dropItemAttribute) > 0)
            Report(1);
    });
}

void MissionCount_BrakeBlockMinion::SetCountEvent(SaveData&) {
    Listen(Hub().onFinishCollect, [this](Ref<NaturalResourceComponent> stone) {
        // One collector at one of the points is enough, and a stone with several still counts
        // once.
        const auto isWorked = [](Ref<MinionAssignPointComponent> point) { return !point->collectors.empty(); };
        if (stone && std::any_of(stone->assignPoints.begin(), stone->assignPoints.end(), isWorked)) Report(1);
    });
}

void MissionCount_CollectCurency::SetCountEvent(SaveData&) {
    Listen(Hub().onIncreaseCurrency, [this](Ref<CurrencyDefinition> gained, int increment) {
        // Counts the amount, not the times: a single gain of 25 adds 25.
        if (gained == currency) Report(increment);
    });
}

void MIssionCount_CollectDropItem::SetCountEvent(SaveData&) {
    Listen(Hub().onCollectDropItem, [this](Ref<DropItemComponent> item, const auto&...) {
        if (item && item->attribute == dropItem) Report(1);
    });
    if (HasHeadStart()) ReportHeadStart(Hub().onCheckCollectDropItem(dropItem));
}

void MissionCount_CollectMinion::SetCountEvent(SaveData&) { CountEach(Hub().getPicman); }

void MissionCount_DeliverCoal::SetCountEvent(SaveData& saveData) {
    // Progress is measured in the price of the pieces, not their number: two pieces priced 5 add
    // 10.
    Listen(Hub().onReleaseItemEffect,
           [this](Ref<DropItemComponent> item, const auto&...) { Report(item->attribute->price); });
    if (HasHeadStart()) ReportHeadStart(SaveDataUtility::GetCurrentFloorGroupInsertedCoal(&saveData));
}

void MissionCount_FloorClear::SetCountEvent(SaveData&) { CountEach(Hub().onNextFloorEffect); }

void MissionCount_Login::SetCountEvent(SaveData& saveData) {
    const MissionsSaveData& missions = *saveData.GetSaveData<PlayerInGameSaveData>()->missions;
    for (const auto* set : {&missions.weekly, &missions.daily})
        for (const auto& record : *set) {
            if (record->id != targetDefinition->id) continue;
            // Counters start before the set-up is stamped, so this is the date of the previous one.
            const bool isNewDay = missions.lastResetTime.ToDateTime().Date() != Time::Now().Date();
            // A record still at zero counts whatever the date, which gives a newly renewed set its
            // first day. A weekly record at 3 that is resumed later on the same day stays at 3,
            // and goes to 4 when resumed on another.
            if (isNewDay || record->progress == 0) Report(1);
            return;
        }
}

void MissionCount_OpenChest::SetCountEvent(SaveData&) { CountEach(Hub().onShowNewCollectionItemPanel); }

void MissionCount_SellDropItem::SetCountEvent(SaveData&) {
    Listen(Hub().onPutItemEffect, [this](Ref<DropItemComponent> item, const auto&...) {
        if (item && item->owner->GetComponent<DropItemComponent>()) Report(1);
    });
    // Asked once, before the loop: the first report raises the progress above zero, so asking
    // again for each kind would leave out the others. With 3 sold of one kind and 2 of another,
    // the reports add up to 5.
    if (!HasHeadStart()) return;
    for (const auto& [dropItemID, count] : Stat().sellDropItemCount.elementList)
        if (count >= 1) Report(count);
}

void MissionCount_Upgrade::SetCountEvent(SaveData&) {
    Listen(Hub().onUpgradedPlayer, [this](Ref<UpgradeType> upgraded) {
        if (upgraded == upgradeType) Report(1);
    });
    // An upgrade without a status, or still at level 0, has nothing to report at the start.
    const auto status = Stat().FindUpgrade(upgradeType->id);
    if (status && status->level >= 1 && status->level > Progress()) Report(status->level);
}

void MissionCount_UseTNT::SetCountEvent(SaveData&) { CountEach(Hub().onPutUpExplosiveItem); }

}  // namespace Velmora
