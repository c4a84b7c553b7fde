// The format "v2" is "v3" with a timer in place of each repair's end. A repair that was under way is done on loading.
#include "model/save/floor_save_data.h"
#include "save/save_format.h"

namespace Velmora::SaveDataModels::v2 {

template <class Site>
struct RepairSiteSaveData : FileRecordOf<Site> {
    float repairTimer = 0;

    void Describe(Fields& fields) override {
        fields("posID", this->record->posID)("repairTimer", repairTimer);
        fields("isRepairCompleted", this->record->isRepairCompleted);
    }
    void FromSaveDataModel(DateTime now) override { this->record->finishTime = now; }
};

using MinecartSaveData = RepairSiteSaveData<Velmora::MinecartSaveData>;
using BrokenBridgeSaveData = RepairSiteSaveData<Velmora::BrokenBridgeSaveData>;

const SaveFormat& Format() {
    static const SaveFormat built = [] {
        SaveFormat format = v3::Format();
        format.version = "v2";
        format.backsUpBeforeSaving = false;
        format.savesOnlyCurrentFloor = true;
        format.Use<MinecartSaveData, BrokenBridgeSaveData>();
        return format;
    }();
    return built;
}

}  // namespace Velmora::SaveDataModels::v2
