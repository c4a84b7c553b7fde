// The floor tree: the progress of every floor group and floor. Things on a floor are known by their cell.
#pragma once

#include "model/save/date_time_raw.h"

namespace Velmora {

struct QuestSaveData : SaveRecord {
    std::vector<std::string> clearedQuestIDs;
    std::string currentQuestID;
    int currentQuestProgress = 0;

    void Describe(Fields& fields);
};

/// One stone.
struct NaturalResourceSaveData : SaveRecord {
    Vec2Int posID{0};
    std::string dropItemID;
    int currentDurability = 0;
    /// Drops released and still lying on the ground.
    int unpickedDropCount = 0;

    NaturalResourceSaveData() = default;
    NaturalResourceSaveData(Vec2Int posID, std::string dropItemID, int currentDurability)
        : posID(posID), dropItemID(std::move(dropItemID)), currentDurability(currentDurability) {}

    void Describe(Fields& fields);
};

/// Something that is repaired against the real clock.
struct RepairSiteSaveData : SaveRecord {
    Vec2Int posID{0};
    /// When the running repair is done.
    DateTime finishTime;
    bool isRepairCompleted = false;

    RepairSiteSaveData() = default;
    RepairSiteSaveData(Vec2Int posID, DateTime finishTime, bool isRepairCompleted)
        : posID(posID), finishTime(finishTime), isRepairCompleted(isRepairCompleted) {}

    void Describe(Fields& fields);
};

struct MinecartSaveData : RepairSiteSaveData {
    using RepairSiteSaveData::RepairSiteSaveData;
};

struct BrokenBridgeSaveData : RepairSiteSaveData {
    using RepairSiteSaveData::RepairSiteSaveData;
};

struct FloorSaveData : SaveRecord {
    std::string id;
    bool isClear = false;
    int insertedCoal = 0;
    int minerCount = 0;
    /// Coins paid towards the next miner.
    int minerAreaInsertedCoin = 0;
    std::vector<Vec2Int> openedChestIDs;
    RecordList<NaturalResourceSaveData> naturalResources;
    std::shared_ptr<QuestSaveData> quest = std::make_shared<QuestSaveData>();
    RecordList<MinecartSaveData> minecarts;
    /// The cells of the caged miners already set free.
    std::vector<Vec2Int> getRewardMinerIDs;
    RecordList<BrokenBridgeSaveData> brokenBridges;

    FloorSaveData() = default;
    explicit FloorSaveData(std::string id) : id(std::move(id)) {}

    void Describe(Fields& fields);
};

struct UpgradeSaveData : SaveRecord {
    std::string id;
    int level = 0;

    UpgradeSaveData() = default;
    explicit UpgradeSaveData(std::string id) : id(std::move(id)) {}

    void Describe(Fields& fields);
};

struct FloorGroupSaveData : SaveRecord {
    std::string id;
    /// The game start raises it to at least 1.
    int level = 0;
    RecordList<UpgradeSaveData> upgrades;
    RecordList<FloorSaveData> floors;

    FloorGroupSaveData() = default;
    FloorGroupSaveData(std::string id, RecordList<FloorSaveData> floors)
        : id(std::move(id)), floors(std::move(floors)) {}

    void Describe(Fields& fields);
};

struct FloorGroupListSaveData : TopLevelRecord<FloorGroupListSaveData> {
    std::string currentFloorID;
    RecordList<FloorGroupSaveData> floorGroups;

    void Describe(Fields& fields);
};

}  // namespace Velmora
