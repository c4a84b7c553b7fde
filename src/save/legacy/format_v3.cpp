// The format "v3", told by how it differs from the current one. It has no shop state, no repair counts and no group
// levels, and it keeps the time that a field item has left instead of its end.
#include "save/format_v4.h"
#include "save/legacy/shared_records.h"
#include "save/save_data_utility.h"

namespace Velmora::SaveDataModels::v3 {

struct TutorialSaveData : v1::TutorialSaveData {
    void Describe(Fields& fields) override {
        v1::TutorialSaveData::Describe(fields);
        fields("hasPlacedExplosiveOnce", record->hasPlacedExplosiveOnce);
    }
};

struct FieldItemSaveData : vTest::FieldItemSaveData {
    void FromSaveDataModel(DateTime now) override {
        vTest::FieldItemSaveData::FromSaveDataModel(now);
        record->isUsed = true;
    }
};

struct FloorGroupSaveData_Header : FileRecordOf<FloorGroupSaveData> {
    int clearCount = 0;

    void Describe(Fields& fields) override {
        fields("id", record->id)("clearCount", clearCount)("upgrades", record->upgrades);
    }
    void ToSaveDataModel() override { clearCount = SaveDataUtility::GetFloorClearCount(*record); }
};

const SaveFormat& Format() {
    static const SaveFormat built = [] {
        SaveFormat format;
        format.version = "v3";
        format.backsUpBeforeSaving = true;
        format.Use<TutorialSaveData, PlayerInGameSaveData, FieldItemSaveData, FloorGroupSaveData_Header>();
        format.Use<v4::FloorGroupListSaveData_Header>();
        return format;
    }();
    return built;
}

}  // namespace Velmora::SaveDataModels::v3
