/*
 * Names the fields of the player's progress. The top record lists nine sections, and each section
 * and entry names its own fields, so a walk from the top reaches them all. The quoted names are
 * keys in stored files: a member may be renamed, but its string must stay.
 */
#include "model/save/player_in_game_save_data.h"

namespace Velmora {

void CurrencySaveData::Describe(Fields& fields) { fields("id", id)("count", count); }

void CurrenciesSaveData::Describe(Fields& fields) { fields("current", current)("sumRecord", sumRecord); }

void StoneListSaveData::Describe(Fields& fields) { fields("knownItems", knownItems); }

void CollectionItemSaveData::Describe(Fields& fields) {
    fields("id", id)("level", level)("currentCount", currentCount);
}

void CollectionSaveData::Describe(Fields& fields) { fields("items", items); }

// Here finishTime is a nested record of six numbers, from year to second.
void FieldItemSaveData::Describe(Fields& fields) { fields("id", id)("finishTime", finishTime)("isUsed", isUsed); }

void FieldItemsSaveData::Describe(Fields& fields) { fields("items", items); }

void ExplosiveItemSaveData::Describe(Fields& fields) { fields("id", id)("count", count); }

void ExplosivesSaveData::Describe(Fields& fields) { fields("items", items); }

// Texts and comparisons pick id and progress by name; hasGot is listed but takes part in neither.
void MissionSaveData::Describe(Fields& fields) { fields("id", id)("progress", progress)("hasGot", hasGot); }

// Comparison picks daily, weekly and lastResetTime by these names, while the text shows all five
// fields.
void MissionsSaveData::Describe(Fields& fields) {
    fields("hasGotDailyCompletionistReward", hasGotDailyCompletionistReward);
    fields("hasGotWeeklyCompletionistReward", hasGotWeeklyCompletionistReward)("daily", daily)("weekly", weekly);
    fields("lastResetTime", lastResetTime);
}

void PurchaseItemSaveData::Describe(Fields& fields) {
    fields("id", id)("productId", productId)("effectTime", effectTime)("finishTime", finishTime);
}

void PurchaseItemsSaveData::Describe(Fields& fields) { fields("items", items); }

void DailyOfferSaveData::Describe(Fields& fields) {
    fields("id", id)("isRestFree", isRestFree)("restOfferCount", restOfferCount);
}

void DailyOffersSaveData::Describe(Fields& fields) { fields("dailyOffers", dailyOffers); }

void RepairSaveData::Describe(Fields& fields) { fields("bridgeCount", bridgeCount)("minecartCount", minecartCount); }

// This order is also the order of the sections in the printed text.
void PlayerInGameSaveData::Describe(Fields& fields) {
    fields("currencies", currencies)("stoneList", stoneList)("collection", collection)("fieldItems", fieldItems);
    fields("explosives", explosives)("missions", missions)("purchaseItems", purchaseItems);
    fields("dailyOffers", dailyOffers)("repair", repair);
}

}  // namespace Velmora
