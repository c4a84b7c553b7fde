// The file records that several of the old formats have in common.
#pragma once

#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"
#include "save/save_format.h"

namespace Velmora::SaveDataModels {

/// The six sections that every old format has.
void DescribeInGameSections(Fields& fields, PlayerInGameSaveData& record, std::string_view missionsKey);

namespace v1 {

/// Without the logout dates.
struct PlayerInfoSaveData : FileRecordOf<Velmora::PlayerInfoSaveData> {
    void Describe(Fields& fields) override;
};

struct TutorialSaveData : FileRecordOf<Velmora::TutorialSaveData> {
    void Describe(Fields& fields) override;
};

/// Without minecarts, bridges and freed miners.
struct FloorSaveData : FileRecordOf<Velmora::FloorSaveData> {
    std::vector<std::string> activeMinecarts;

    void Describe(Fields& fields) override;

protected:
    void DescribeAllButQuest(Fields& fields);
};

}  // namespace v1

namespace v3 {

struct PlayerInGameSaveData : FileRecordOf<Velmora::PlayerInGameSaveData> {
    void Describe(Fields& fields) override { DescribeInGameSections(fields, *record, "missions"); }
};

}  // namespace v3

namespace vTest {

struct FieldItemSaveData : FileRecordOf<Velmora::FieldItemSaveData> {
    /// The seconds of effect that were left.
    float value = 0;

    void Describe(Fields& fields) override;
    void FromSaveDataModel(DateTime now) override;
};

}  // namespace vTest
}  // namespace Velmora::SaveDataModels
