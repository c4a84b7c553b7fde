// Comma-separated text as rows of cells. Cells are not trimmed and keep their quotes, and rows may differ in length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

using CSVRows = std::vector<std::vector<std::string>>;

namespace CSVReader {

/// Cuts at every comma.
CSVRows LoadCSV(std::string_view text);
/// Cuts only at commas outside double quotes.
CSVRows LoadCSVRevice(std::string_view text);

}  // namespace CSVReader
}  // namespace Velmora
