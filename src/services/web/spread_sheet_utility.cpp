/*
 * Builds the address of a sheet's CSV from the settings asset, awaits the download and strips the
 * quotes from the parsed cells.
 */
#include "services/web/spread_sheet_utility.h"

#include "base/log.h"
#include "engine/platform/http_request.h"

namespace Velmora {

std::string SpreadSheetUtility::BaseAddress() {
    const Ref<SpreadSheetSettings> settings = Assets::Find<SpreadSheetSettings>("SpreadSheetSettings");
    // A missing settings asset gives the same empty address as a blank one.
    return settings ? settings->baseAddress : "";
}

Task<std::optional<CSVRows>> SpreadSheetUtility::LoadCSVDatasAsync(std::string spreadSheetID, std::string sheetName) {
    const HttpRequest request(BaseAddress() + "/spreadsheets/d/" + spreadSheetID +
                              "/gviz/tq?tqx=out:csv&sheet=" + sheetName);
    co_await request.WaitUntilDone();
    if (!request.IsSucceeded()) {
        Log::Error("[SpreadSheetUtility] {}", request.Error());
        co_return std::nullopt;
    }

    // The loop below tests only a cell's first character: `"5"` becomes `5`, while `5"` stays as
    // it is.
    CSVRows rows = CSVReader::LoadCSVRevice(request.Text());
    for (std::vector<std::string>& row : rows)
        for (std::string& cell : row)
            if (cell.starts_with('"')) std::erase(cell, '"');
    co_return rows;
}

}  // namespace Velmora
