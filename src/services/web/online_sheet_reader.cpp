/*
 * Fetches one tab of an online spreadsheet as CSV and cuts it into trimmed cells. `DownloadCSV`
 * turns the browser's address into an export address with `ToCSVURL`, waits for the request, and
 * on success passes the text through `CSVToSheet` to the callback. `FlatSheet` is a separate step
 * for callers that look cells up by position.
 */
#include "services/web/online_sheet_reader.h"

#include "base/log.h"
#include "base/utility/string_utility.h"
#include "engine/platform/http_request.h"
#include "services/web/spread_sheet_utility.h"

namespace Velmora::OnlineSheetReader {

FlatSheet::FlatSheet(const Sheet& sheet) {
    // Row 0 is the header, so the cell in row 3, column 2 gets the key {2, 2}. Rows may differ in
    // length, and a sheet without rows gives an empty map.
    for (int y = 1; y < std::ssize(sheet.rows); ++y)
        for (int x = 0; x < std::ssize(sheet.rows[y].cols); ++x) Cells[{x, y - 1}] = sheet.rows[y].cols[x];
}

Routine DownloadCSV(std::string url, OnDownloaded onDownloaded, std::function<void()> onFailed) {
    const std::string address = ToCSVURL(url);
    const HttpRequest request(address);
    // Frame by frame, since not every runner honours a wait.
    while (!request.IsDone()) co_await NextFrame();
    if (request.IsSucceeded()) {
        onDownloaded(CSVToSheet(request.Text()));
        co_return;
    }
    Log::Error("Error downloading from {} :\n{}", address, request.Error());
    if (onFailed) onFailed();
}

std::string ToCSVURL(const std::string& url) {
    constexpr std::string_view sheetToken = "#gid=";
    const std::string spreadsheet = StringUtility::Extract(url, "/d/", "/edit");
    const size_t sheetAt = url.find(sheetToken);
    // An address that ends in `#gid=7` gives sheet 7; one without the token gives sheet 0.
    const std::string sheet = sheetAt == std::string::npos ? "0" : url.substr(sheetAt + sheetToken.size());

    std::string path = StringUtility::ReplaceFirst(CSV_URL_TEMPLATE, SHEET_ID, sheet);
    // The template names the spreadsheet twice, and each pass fills one place.
    for (int occurrence = 0; occurrence < 2; ++occurrence)
        path = StringUtility::ReplaceFirst(path, SPREADSHEET_ID, spreadsheet);
    return SpreadSheetUtility::BaseAddress() + path;
}

Sheet CSVToSheet(const std::string& csv) {
    Sheet sheet;
    for (const std::string& line : StringUtility::Split(csv, '\n')) {
        Row& row = sheet.rows.emplace_back();
        for (const std::string& cell : StringUtility::Split(line, ',')) row.cols.push_back(StringUtility::Trim(cell));
    }
    return sheet;
}

}  // namespace Velmora::OnlineSheetReader
