// The format "v1", told by how it differs from "v3". Missions were called periodical quests, and knew of no rewards.
#include "save/legacy/shared_records.h"

namespace Velmora::SaveDataModels::v1 {

struct PlayerInGameSaveData : FileRecordOf<Velmora::PlayerInGameSaveData> {
    void Describe(Fields& fields) override { DescribeInGameSections(fields, *record, "periodicalQuests"); }
};

struct PeriodicalQuestsSaveData : FileRecordOf<MissionsSaveData> {
    void Describe(Fields& fields) override { fields("daily", record->daily)("weekly", record->weekly); }
};

struct PeriodicalQuestSaveData : FileRecordOf<MissionSaveData> {
    void Describe(Fields& fields) override { fields("id", record->id)("progress", record->progress); }
};

const SaveFormat& Format() {
    static const SaveFormat built = [] {
        SaveFormat format = v3::Format();
        format.version = "v1";
        format.Use<PlayerInfoSaveData, TutorialSaveData, FloorSaveData>();
        format.Use<PlayerInGameSaveData, PeriodicalQuestsSaveData, PeriodicalQuestSaveData>();
        return format;
    }();
    return built;
}

}  // namespace Velmora::SaveDataModels::v1
