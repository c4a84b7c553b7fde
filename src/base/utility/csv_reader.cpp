/*
 * Cuts text into lines and passes each to a splitter that makes the cells. Both loaders share this
 * loop, so a line break ends a row even between quotes.
 */
#include "base/utility/csv_reader.h"

#include <algorithm>

#include "base/utility/string_utility.h"

namespace Velmora::CSVReader {
namespace {

CSVRows Load(std::string_view text, std::vector<std::string> (*splitLine)(std::string_view)) {
    CSVRows rows;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        rows.push_back(splitLine(line));
        text.remove_prefix(line.size());
        // A "\r\n" pair counts as one break. An empty line still gives a row, but a break at the
        // very end adds none.
        if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
    return rows;
}

/// A comma is outside when an even number of quotes follows it.
std::vector<std::string> SplitOutsideQuotes(std::string_view line) {
    std::vector<std::string> cells(1);
    auto quotesAhead = std::ranges::count(line, '"');
    for (char letter : line) {
        // Lowered before the test, so it counts the quotes after this letter. In a,"b,c" the first
        // comma sees 2 and cuts; the second sees 1 and stays.
        if (letter == '"') --quotesAhead;
        if (letter == ',' && quotesAhead % 2 == 0)
            cells.emplace_back();
        else
            cells.back() += letter;
    }
    return cells;
}

}  // namespace

CSVRows LoadCSV(std::string_view text) {
    return Load(text, [](std::string_view line) { return StringUtility::Split(line, ','); });
}

CSVRows LoadCSVRevice(std::string_view text) { return Load(text, SplitOutsideQuotes); }

}  // namespace Velmora::CSVReader
