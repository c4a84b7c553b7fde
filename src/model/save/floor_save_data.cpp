/*
 * Names the fields of the floor tree, from the list of groups through floors down to single cells.
 * Comparing and printing walk these lists, so a member left out would be missing from both.
 */
#include "model/save/floor_save_data.h"

namespace Velmora {

void QuestSaveData::Describe(Fields& fields) {
    fields("clearedQuestIDs", clearedQuestIDs)("currentQuestID", currentQuestID);
    fields("currentQuestProgress", currentQuestProgress);
}

void NaturalResourceSaveData::Describe(Fields& fields) {
    fields("posID", posID)("dropItemID", dropItemID)("currentDurability", currentDurability);
    fields("unpickedDropCount", unpickedDropCount);
}

// Minecarts and broken bridges inherit this list, so both use the same three keys.
void RepairSiteSaveData::Describe(Fields& fields) {
    fields("posID", posID)("finishTime", finishTime)("isRepairCompleted", isRepairCompleted);
}

// Pick in save_record.cpp looks up all eleven names, so a changed string must be changed there
// too.
void FloorSaveData::Describe(Fields& fields) {
    fields("id", id)("isClear", isClear)("insertedCoal", insertedCoal)("minerCount", minerCount);
    fields("minerAreaInsertedCoin", minerAreaInsertedCoin)("openedChestIDs", openedChestIDs);
    fields("naturalResources", naturalResources)("quest", quest)("minecarts", minecarts);
    fields("getRewardMinerIDs", getRewardMinerIDs)("brokenBridges", brokenBridges);
}

void UpgradeSaveData::Describe(Fields& fields) { fields("id", id)("level", level); }

void FloorGroupSaveData::Describe(Fields& fields) {
    fields("id", id)("level", level)("upgrades", upgrades)("floors", floors);
}

void FloorGroupListSaveData::Describe(Fields& fields) {
    fields("currentFloorID", currentFloorID)("floorGroups", floorGroups);
}

}  // namespace Velmora
