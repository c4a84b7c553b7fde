#include "save/save_generation.h"

#include <nlohmann/json.hpp>

#include "save/save_paths.h"

namespace Velmora::SaveDataModels {
namespace {

using Json = nlohmann::json;

/// A record names only paths below its folder, so that no copy is ever looked for elsewhere.
bool IsBelow(std::string_view path) {
    if (!path.starts_with('/')) return false;
    for (size_t start = 1, end; start <= path.size(); start = end + 1) {
        end = std::min(path.find('/', start), path.size());
        if (!IsUsableAsFileName(path.substr(start, end - start))) return false;
    }
    return true;
}

/// Without the paths that the parse refuses, such as a stray file's in a folder of a strange name, which would cost the
/// whole record at the next load. No save writes such a file, so the record loses nothing by it.
Json ToJson(const SaveGeneration& record) {
    Json files = Json::object(), folders = Json::array();
    for (const auto& [path, digest] : record.files)
        if (IsBelow(path)) files[path] = digest;
    for (const std::string& folder : record.folders)
        if (IsBelow(folder)) folders.push_back(folder);
    return {{"generation", record.generation}, {"folders", folders}, {"files", files}};
}

SaveGeneration FromJson(const Json& json) {
    SaveGeneration record;
    record.generation = json.at("generation").get<int64_t>();
    record.folders = json.at("folders").get<std::vector<std::string>>();
    record.files = json.at("files").get<std::map<std::string, std::string>>();
    const bool isBelow = std::ranges::all_of(record.folders, IsBelow) &&
                         std::ranges::all_of(record.files, [](const auto& file) { return IsBelow(file.first); });
    if (!isBelow) throw std::runtime_error("A path leads out of its folder.");
    return record;
}

}  // namespace

bool SaveGeneration::Holds(const std::string& path, std::string_view bytes) const {
    const auto found = files.find(path);
    return found != files.end() && found->second == DigestOf(bytes);
}

std::string SaveGenerations::ToText() const {
    const Json record{{"journal", ToJson(journal)}, {"save", ToJson(live)}};
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<SaveGenerations> SaveGenerations::Parse(std::string_view text) {
    const auto json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    try {
        return SaveGenerations{FromJson(json.at("journal")), FromJson(json.at("save"))};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string DigestOf(std::string_view bytes) {
    // FNV-1a and the length: enough to tell torn and damaged files, and no guard against anyone who means harm.
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    return fmt::format("{:016x}-{}", hash, bytes.size());
}

}  // namespace Velmora::SaveDataModels
