/*
 * Finds a file record by record type and a format by its exact version tag.
 */
#include "save/save_format.h"

namespace Velmora::SaveDataModels {

std::unique_ptr<FileRecord> SaveFormat::FileRecordFor(Field record) const {
    // Use inserts at the front, so the latest registration for a type is met first.
    for (const auto& [type, make] : fileRecords)
        if (type == record.type) return make(record);
    return nullptr;
}

const SaveFormat* FindFormat(std::string_view version) {
    for (const SaveFormat* format : {&v1::Format(), &v2::Format(), &v3::Format(), &v4::Format(), &vTest::Format()})
        if (format->version == version) return format;
    return nullptr;
}

}  // namespace Velmora::SaveDataModels
