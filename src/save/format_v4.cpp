/*
 * Translates between the game's records and the shapes they have in the current files. The shop
 * state needs real conversion: its maps become lists of keyed entries before writing, and maps
 * again after reading. The two headers only choose which fields of their record are stored. Format
 * gathers these file records, under the version that SaveData writes.
 */
#include "save/format_v4.h"

#include "save/save_data.h"

namespace Velmora::SaveDataModels::v4 {
namespace {

using PriceOffMap = SerializableDictionary<std::string, Velmora::PriceOffData>;

std::vector<PriceOffData> ToList(const PriceOffMap& map) {
    std::vector<PriceOffData> list;
    for (const auto& [key, value] : map.elementList)
        list.push_back({key, DateTimeRaw(FromBinaryDate(value.appearDateTimeBinary)), value.endTime});
    return list;
}

// In this namespace a plain `PriceOffData` is the file's entry, and `Velmora::PriceOffData` the
// game's, which has no key of its own.
PriceOffMap ToMap(const std::vector<PriceOffData>& list, DateTime now) {
    PriceOffMap map;
    for (const PriceOffData& stored : list) {
        Velmora::PriceOffData entry;
        entry.endTime = stored.endTime;
        // A year of 0 stands for a missing date, and the offer then counts as having appeared at
        // the time of loading.
        entry.appearDateTimeBinary =
            stored.appearDate.year == 0 ? ToBinaryDate(now) : stored.appearDate.ToDateTime(now).ticks;
        map.Add(stored.key, entry);
    }
    return map;
}

}  // namespace

void PriceOffData::Describe(Fields& fields) { fields("key", key)("appearDate", appearDate)("endTime", endTime); }

void PurchasingSaveData::Describe(Fields& fields) {
    fields("priceOffStatus", priceOffStatus)("priceOffIntervalStatus", priceOffIntervalStatus);
}

// The lists are only a stage between record and file, so they are filled afresh from the record
// here, and FromSaveDataModel replaces both maps of the record.
void PurchasingSaveData::ToSaveDataModel() {
    priceOffStatus = ToList(record->priceOffStatus);
    priceOffIntervalStatus = ToList(record->priceOffIntervalStatus);
}

void PurchasingSaveData::FromSaveDataModel(DateTime now) {
    record->priceOffStatus = ToMap(priceOffStatus, now);
    record->priceOffIntervalStatus = ToMap(priceOffIntervalStatus, now);
}

void FloorGroupListSaveData_Header::Describe(Fields& fields) { fields("currentFloorID", record->currentFloorID); }

void FloorGroupSaveData_Header::Describe(Fields& fields) {
    fields("id", record->id)("level", record->level)("upgrades", record->upgrades);
}

const SaveFormat& Format() {
    // Built on the first call and shared by reference from then on.
    static const SaveFormat built = [] {
        SaveFormat format;
        format.version = SaveData::TARGET_VERSION;
        format.holdsPurchasing = true;
        format.Use<PurchasingSaveData, FloorGroupListSaveData_Header, FloorGroupSaveData_Header>();
        return format;
    }();
    return built;
}

}  // namespace Velmora::SaveDataModels::v4
