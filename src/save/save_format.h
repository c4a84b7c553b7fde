// A save format says how records look in files. A record is stored by its own field list, unless the format has a file
// record for its type. So a format lists only what it does differently.
#pragma once

#include "base/date_time.h"
#include "model/save/save_record.h"

namespace Velmora::SaveDataModels {

/// A record as one format stores it: some of the record's own fields, and others that only the file has.
struct FileRecord {
    virtual ~FileRecord() = default;

    virtual void Describe(Fields& fields) = 0;
    /// Before writing: fills the fields that only the file has.
    virtual void ToSaveDataModel() {}
    /// After reading: carries those fields into the record. Throws when the file cannot be used.
    virtual void FromSaveDataModel(DateTime /*now*/) {}
};

template <class Stored>
struct FileRecordOf : FileRecord {
    using Record = Stored;
    Record* record = nullptr;
};

class SaveFormat {
public:
    std::string version;
    /// The folder of its files, below the data folder.
    std::string folder = "/SaveData";
    bool holdsPurchasing = false;
    bool backsUpBeforeSaving = false;
    bool savesOnlyCurrentFloor = false;

    /// Each replaces an earlier file record for the same record type.
    template <class... FileRecords>
    void Use() {
        (fileRecords.insert(fileRecords.begin(), {FieldTypeOf<typename FileRecords::Record>(), &Make<FileRecords>}),
         ...);
    }

    /// Null for a record that is stored as it is.
    std::unique_ptr<FileRecord> FileRecordFor(Field record) const;

private:
    template <class Made>
    static std::unique_ptr<FileRecord> Make(Field record) {
        auto made = std::make_unique<Made>();
        made->record = &record.As<typename Made::Record>();
        return made;
    }

    std::vector<std::pair<const FieldType*, std::unique_ptr<FileRecord> (*)(Field)>> fileRecords;
};

// clang-format off
namespace v4 { const SaveFormat& Format(); }
namespace v3 { const SaveFormat& Format(); }
namespace v2 { const SaveFormat& Format(); }
namespace v1 { const SaveFormat& Format(); }
namespace vTest { const SaveFormat& Format(); }
// clang-format on

/// Null for an unknown tag.
const SaveFormat* FindFormat(std::string_view version);

}  // namespace Velmora::SaveDataModels
