/*
 * Holds the field lists that several old formats share, so that each format need only state its
 * differences. The names in quotes are the keys in stored files, and changing one would leave
 * existing saves unread at that field. Most fields go straight to the game's record, while a few
 * pass through a member of the file record.
 */
#include "save/legacy/shared_records.h"

namespace Velmora::SaveDataModels {

// The key of the missions is a parameter because it differs: "periodicalQuests" in v1, "missions"
// in v3 and vTest.
void DescribeInGameSections(Fields& fields, PlayerInGameSaveData& record, std::string_view missionsKey) {
    fields("currencies", record.currencies)("stoneList", record.stoneList)("collection", record.collection);
    fields("fieldItems", record.fieldItems)("explosives", record.explosives)(missionsKey, record.missions);
}

void v1::PlayerInfoSaveData::Describe(Fields& fields) {
    fields("id", record->id)("playTime", record->playTime);
    fields("lastLoginDate", record->lastLoginDate)("currentLoginDate", record->currentLoginDate);
    fields("loginCount", record->loginCount)("loginCountByDay", record->loginCountByDay);
}

void v1::TutorialSaveData::Describe(Fields& fields) {
    fields("hasMovedOnce", record->hasMovedOnce)("hasAssignedMinerOnce", record->hasAssignedMinerOnce);
    fields("hasGotExplosiveOnce", record->hasGotExplosiveOnce);
}

void v1::FloorSaveData::Describe(Fields& fields) {
    DescribeAllButQuest(fields);
    fields("quest", record->quest);
}

// The quest is left to the callers because vTest puts its list of reward miners before it.
void v1::FloorSaveData::DescribeAllButQuest(Fields& fields) {
    fields("id", record->id)("isClear", record->isClear)("insertedCoal", record->insertedCoal);
    fields("minerCount", record->minerCount)("minerAreaInsertedCoin", record->minerAreaInsertedCoin);
    fields("openedChestIDs", record->openedChestIDs)("activeMinecarts", activeMinecarts);
    fields("naturalResources", record->naturalResources);
}

void vTest::FieldItemSaveData::Describe(Fields& fields) { fields("id", record->id)("value", value); }

void vTest::FieldItemSaveData::FromSaveDataModel(DateTime now) {
    // The file holds a remaining time and the record an end: 30 seconds loaded at 12:00:00 end at
    // 12:00:30. Time spent with the game closed therefore does not count.
    record->finishTime = DateTimeRaw(now.AddSeconds(value));
}

}  // namespace Velmora::SaveDataModels
