// Plain text files, through the host's file system. A failure throws `FileError`.
#pragma once

#include <string>
#include <string_view>

#include "base/utility/csv_reader.h"

namespace Velmora {

/// No cell is quoted or escaped.
namespace CSVWriter {

/// Appends, with "?" for each character outside ASCII.
bool SaveCSV(const CSVRows& rows, const std::string& fileName, bool appendExtension);
/// Replaces the file, and begins it with a byte-order mark.
bool SaveCSVUTF8(const CSVRows& rows, const std::string& fileName, bool appendExtension);

}  // namespace CSVWriter

/// One text, kept in the data folder.
namespace SaveToFile {

inline constexpr std::string_view FILE_NAME = "mixed_1";
inline constexpr std::string_view EXTENSION_NAME = ".gamedata";

std::string Path();
void Save(std::string_view content);
bool TryLoad(std::string& content);

}  // namespace SaveToFile
}  // namespace Velmora
