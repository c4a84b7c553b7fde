// A plainer reader of online sheets: it takes the address that a browser shows, and knows nothing of quotes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/routine.h"
#include "engine/assets/asset.h"

namespace Velmora::OnlineSheetReader {

struct Row {
    std::vector<std::string> cols;
};

struct Sheet {
    std::vector<Row> rows;
};

/// The cells below the header row.
struct FlatSheet {
    /// By column and row; the first row after the header is 0.
    std::map<std::pair<int, int>, std::string> Cells;

    explicit FlatSheet(const Sheet& sheet);
};

inline constexpr std::string_view SPREADSHEET_ID = "[ID]";
inline constexpr std::string_view SHEET_ID = "[GID]";
/// Follows the service's base address.
inline constexpr std::string_view CSV_URL_TEMPLATE = "/spreadsheets/d/[ID]/export?format=csv&id=[ID]&gid=[GID]";

using OnDownloaded = std::function<void(const Sheet&)>;

/// `onFailed` may be empty.
Routine DownloadCSV(std::string url, OnDownloaded onDownloaded, std::function<void()> onFailed);
std::string ToCSVURL(const std::string& url);
Sheet CSVToSheet(const std::string& csv);

class OnlineSheetReaderSettings final : public Asset {
public:
    const std::string& URL() const { return url; }
    Routine DownloadSheet(OnDownloaded onDownloaded, std::function<void()> onFailed) const {
        return DownloadCSV(url, std::move(onDownloaded), std::move(onFailed));
    }

    void Describe(Fields& fields) override { fields("url", url); }

private:
    std::string url;
};

}  // namespace Velmora::OnlineSheetReader
