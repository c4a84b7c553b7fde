/*
 * Turns the text of a map into marks that know their cell and their line in the file.
 */
#include "model/grid/character_map.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace Velmora {

std::vector<CharacterMap::Mark> CharacterMap::Marks() const {
    std::vector<Mark> marks;
    std::istringstream lines(text);
    int row = 0, lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // Comments and sheet breaks count as lines but not as rows, while an empty line does take
        // up a row.
        if (line.starts_with("//")) continue;
        if (line.starts_with("--")) {
            row = 0;
            continue;
        }
        for (size_t index = 0; index < line.size(); ++index) {
            if (line[index] == ' ' || line[index] == '\r') continue;
            // Columns sit at even offsets: in "A B", B is at 2 and gets column 1. In "AB" it is at
            // 1, so Fail throws with the mark just stored.
            marks.push_back({line[index], Vec2Int(index / 2, row), lineNumber});
            if (index % 2) Fail(marks.back(), "stands between two columns");
        }
        ++row;
    }
    return marks;
}

void CharacterMap::Fail(const Mark& mark, std::string_view problem) const {
    throw std::runtime_error(
        fmt::format("{}.map, line {}, cell {}: '{}' {}", assetName, mark.line, mark.cell.x, mark.symbol, problem));
}

}  // namespace Velmora
