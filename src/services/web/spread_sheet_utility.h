// Downloads one sheet of an online spreadsheet as rows of cells.
#pragma once

#include <optional>
#include <string>

#include "base/fields.h"
#include "base/task.h"
#include "base/utility/csv_reader.h"
#include "engine/assets/asset.h"

namespace Velmora {

/// Content has one, named after the type.
struct SpreadSheetSettings final : Asset {
    /// The service's scheme and host. While it is empty, every download fails without a connection being made.
    std::string baseAddress;

    void Describe(Fields& fields) override { fields("baseAddress", baseAddress); }
};

namespace SpreadSheetUtility {

std::string BaseAddress();
/// A quoted cell loses all its quotes. A failure is logged as an error and gives nothing.
Task<std::optional<CSVRows>> LoadCSVDatasAsync(std::string spreadSheetID, std::string sheetName);

}  // namespace SpreadSheetUtility
}  // namespace Velmora
