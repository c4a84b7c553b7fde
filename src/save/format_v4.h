// The file records of the current format. Every other record is stored by its own field list.
#pragma once

#include "model/save/floor_save_data.h"
#include "model/save/purchasing_save_data.h"
#include "save/save_format.h"

namespace Velmora::SaveDataModels::v4 {

struct PriceOffData {
    std::string key;
    DateTimeRaw appearDate;
    int endTime = 0;

    void Describe(Fields& fields);
};

struct PurchasingSaveData : FileRecordOf<Velmora::PurchasingSaveData> {
    std::vector<PriceOffData> priceOffStatus;
    std::vector<PriceOffData> priceOffIntervalStatus;

    void Describe(Fields& fields) override;
    void ToSaveDataModel() override;
    void FromSaveDataModel(DateTime now) override;
};

/// The groups are the folders beside this file.
struct FloorGroupListSaveData_Header : FileRecordOf<FloorGroupListSaveData> {
    void Describe(Fields& fields) override;
};

/// The floors are files of their own.
struct FloorGroupSaveData_Header : FileRecordOf<FloorGroupSaveData> {
    void Describe(Fields& fields) override;
};

}  // namespace Velmora::SaveDataModels::v4
