/*
 * Turns rows into comma-separated text and writes it through the host's file system, and keeps a
 * single save text at a fixed path.
 */
#include "model/utility/text_files.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/platform/file_system.h"

namespace Velmora {

namespace {

FileSystem& Files() { return *Engine::Current().GetHost().files; }

std::string TextOf(const CSVRows& rows) {
    std::string text;
    // The last row ends with a line break too, so rows appended later start on their own line.
    for (const auto& row : rows) text += fmt::format("{}\n", fmt::join(row, ","));
    return text;
}

std::string ToAscii(std::string utf8) {
    // Dropping the continuation bytes first leaves one byte per character. "é" is C3 A9: A9 goes,
    // and C3 becomes a single "?". In the other order it would give two.
    std::erase_if(utf8, [](char byte) { return (byte & 0xC0) == 0x80; });
    std::ranges::replace_if(utf8, [](char byte) { return (byte & 0x80) != 0; }, '?');
    return utf8;
}

}  // namespace

bool CSVWriter::SaveCSV(const CSVRows& rows, const std::string& fileName, bool appendExtension) {
    Files().Append(appendExtension ? fileName + ".csv" : fileName, ToAscii(TextOf(rows)));
    return true;
}

bool CSVWriter::SaveCSVUTF8(const CSVRows& rows, const std::string& fileName, bool appendExtension) {
    Files().Write(appendExtension ? fileName + ".csv" : fileName, "\xEF\xBB\xBF" + TextOf(rows));
    return true;
}

std::string SaveToFile::Path() {
    return fmt::format("{}/{}{}", Engine::Current().GetHost().dataFolder, FILE_NAME, EXTENSION_NAME);
}

void SaveToFile::Save(std::string_view content) { Files().Write(Path(), content); }

bool SaveToFile::TryLoad(std::string& content) {
    const bool exists = Files().FileExists(Path());
    // A missing file empties `content` and returns false.
    content = exists ? Files().Read(Path()) : "";
    return exists;
}

}  // namespace Velmora
