/*
 * Brings the numbers of a save into range in place. BringSaveWithinLimits walks the store's
 * records, and the Limit overloads do most of the work: one takes a count, one a time stamp, and
 * two go through the records of a floor or a player and call the first two. A value within its
 * range is left as it was, so a second run changes nothing.
 */
#include "app/save_limits.h"

#include <climits>

#include "model/economy/upgrade_type.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"
#include "save/save_data.h"

namespace Velmora {
namespace {

// Far beyond any content, and small enough to spawn.
constexpr int mostMiners = 100;
constexpr int mostDropsOfAStone = 100;
// Bounds collection items and floor groups alike; an upgrade is held to its type's maxLevel
// instead.
constexpr int highestLevel = 100'000;
/// Leaves room in the calendar for a timer to be extended.
constexpr int lastYear = 9000;

// With a highest of 100, -5 becomes 0 and 2'000'000'000 becomes 100; without one, just negative
// counts change.
void Limit(int& count, int highest = INT_MAX) { count = Clamp(count, 0, highest); }

// The whole stamp is replaced, not just its year, as 29 February 9996 has no counterpart in 9000,
// which is no leap year.
void Limit(DateTimeRaw& stamp) {
    if (stamp.year > lastYear) stamp = {lastYear, 1, 1, 0, 0, 0};
}

void Limit(FloorSaveData& floor) {
    Limit(floor.insertedCoal);
    Limit(floor.minerCount, mostMiners);
    Limit(floor.minerAreaInsertedCoin);
    Limit(floor.quest->currentQuestProgress);
    for (const auto& stone : floor.naturalResources) {
        Limit(stone->currentDurability);
        Limit(stone->unpickedDropCount, mostDropsOfAStone);
    }
}

void Limit(PlayerInGameSaveData& player) {
    for (const auto& balance : player.currencies->current) Limit(balance->count);
    for (const auto& total : player.currencies->sumRecord) Limit(total->count);
    for (const auto& stock : player.explosives->items) Limit(stock->count);
    for (const auto& mission : player.missions->daily) Limit(mission->progress);
    for (const auto& mission : player.missions->weekly) Limit(mission->progress);
    for (const auto& offer : player.dailyOffers->dailyOffers) Limit(offer->restOfferCount);
    for (const auto& effect : player.fieldItems->items) Limit(effect->finishTime);
    for (const auto& effect : player.purchaseItems->items) Limit(effect->finishTime);
    for (const auto& item : player.collection->items) {
        Limit(item->level, highestLevel);
        Limit(item->currentCount);
    }
    Limit(player.missions->lastResetTime);
    Limit(player.repair->bridgeCount);
    Limit(player.repair->minecartCount);
}

}  // namespace

void BringSaveWithinLimits(SaveData& store, const std::vector<Ref<UpgradeType>>& upgradeTypes) {
    Limit(*store.GetSaveData<PlayerInGameSaveData>());
    Limit(store.GetSaveData<PlayerInfoSaveData>()->playTime);
    int64_t& adFreeUntil = store.GetSaveData<AdsSaveData>()->noAdsDepriveDate;
    // The date is stored in binary form, so it is decoded for the test and written back only when
    // it is too late.
    if (FromBinaryDate(adFreeUntil).Year() > lastYear) adFreeUntil = ToBinaryDate(DateTime::Make(lastYear, 1, 1));
    SettingsSaveData& settings = *store.GetSaveData<SettingsSaveData>();
    settings.bgmVolume = Clamp01(settings.bgmVolume);
    settings.seVolume = Clamp01(settings.seVolume);
    for (const auto& group : store.GetSaveData<FloorGroupListSaveData>()->floorGroups) {
        Limit(group->level, highestLevel);
        for (const auto& floor : group->floors) Limit(*floor);
        // The bound comes from the given types: a saved upgrade whose id matches none of them
        // keeps its level, and a type that the group has no upgrade for is skipped.
        for (const Ref<UpgradeType>& type : upgradeTypes)
            if (const auto upgrade = FindById(group->upgrades, type->id)) Limit(upgrade->level, type->maxLevel);
    }
}

}  // namespace Velmora
