// The format of an early test build, told by how it differs from "v1". Its files lie in the data folder itself.
#include "save/legacy/shared_records.h"

namespace Velmora::SaveDataModels::vTest {

struct PlayerInfoSaveData : v1::PlayerInfoSaveData {
    std::string test;

    void Describe(Fields& fields) override {
        v1::PlayerInfoSaveData::Describe(fields);
        fields("test", test);
    }
    void ToSaveDataModel() override { test = record->id; }
};

struct FloorSaveData : v1::FloorSaveData {
    void Describe(Fields& fields) override {
        DescribeAllButQuest(fields);
        fields("getRewardMinerList", record->getRewardMinerIDs)("quest", record->quest);
    }
};

const SaveFormat& Format() {
    static const SaveFormat built = [] {
        SaveFormat format = v1::Format();
        format.version = "vTest";
        format.folder = "";
        format.backsUpBeforeSaving = false;
        format.Use<PlayerInfoSaveData, v3::PlayerInGameSaveData, FieldItemSaveData, FloorSaveData>();
        return format;
    }();
    return built;
}

}  // namespace Velmora::SaveDataModels::vTest
