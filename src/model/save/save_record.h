// What all save records share: they are plain data with a field list, they compare by value, and they print for logs.
// Systems hold them by `shared_ptr` and change them in place. An absent text is an empty one.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/fields.h"

namespace Velmora {

struct SaveRecord {};

template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

/// The first record with this `id`, or null.
template <class Record>
std::shared_ptr<Record> FindById(const RecordList<Record>& records, const std::string& id) {
    for (const auto& record : records)
        if (record->id == id) return record;
    return nullptr;
}

bool HaveSameValue(Field a, Field b);
std::string ValueText(Field value);

template <std::derived_from<SaveRecord> Record>
bool operator==(const Record& a, const Record& b) {
    return HaveSameValue(FieldOf(const_cast<Record&>(a)), FieldOf(const_cast<Record&>(b)));
}

template <std::derived_from<SaveRecord> Record>
std::string ToString(const Record& record) {
    return ValueText(FieldOf(const_cast<Record&>(record)));
}

/// Marks what the store keeps at the top of its list.
struct ISaveData {
    virtual ~ISaveData() = default;
    virtual bool Equals(const ISaveData& other) const { return this == &other; }
};

/// A top-level record that compares by value.
template <class Record>
struct TopLevelRecord : ISaveData, SaveRecord {
    bool Equals(const ISaveData& other) const override {
        return typeid(other) == typeid(Record) &&
               static_cast<const Record&>(*this) == static_cast<const Record&>(other);
    }
};

using SaveDataList = RecordList<ISaveData>;

/// The first record of exactly this type, or null.
template <class Record>
std::shared_ptr<Record> FindRecord(const SaveDataList& records) {
    for (const auto& entry : records)
        if (const ISaveData* record = entry.get(); record && typeid(*record) == typeid(Record))
            return std::static_pointer_cast<Record>(entry);
    return nullptr;
}

}  // namespace Velmora
