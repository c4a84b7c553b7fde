/*
 * Keeps string values in a map that mirrors one JSON file in the data folder. The free functions
 * go through the engine's `PreferenceStore`, whose `Values` reads the file on first use. Lookups
 * are then answered from memory, while each change rewrites the whole file. Integers are stored as
 * text as well.
 */
#include "engine/platform/preferences.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/platform/replace_file.h"

namespace Velmora {
namespace {

std::string PathOf(const Host& host) { return host.dataFolder + "/Preferences.json"; }

/// Sets `isFound` when there is a file, and `isDamaged` when it holds no values.
std::map<std::string, std::string> ReadValues(const Host& host, bool& isFound, bool& isDamaged) {
    std::map<std::string, std::string> values;
    try {
        if (!host.files->FileExists(PathOf(host))) return values;
        // Set before reading, so that a throw from here on leaves the file marked as found and
        // damaged. Only a parsed object clears the damage; values in it that are not strings are
        // skipped.
        isFound = isDamaged = true;
        const auto stored = nlohmann::json::parse(host.files->Read(PathOf(host)));
        if (!stored.is_object()) throw std::runtime_error("It holds no object.");
        for (const auto& [key, value] : stored.items())
            if (value.is_string()) values[key] = value.get<std::string>();
        isDamaged = false;
    } catch (const std::exception& failure) {
        Log::Warning("[Preferences] Ignoring {}: {}", PathOf(host), failure.what());
    }
    return values;
}

PreferenceStore& Store() { return Engine::Get<PreferenceStore>(); }

}  // namespace

std::map<std::string, std::string>& PreferenceStore::Values() {
    if (!values) values = ReadValues(Engine::Current().GetHost(), isFound, isDamaged);
    return *values;
}

bool PreferenceStore::IsFound() {
    // The flag has no meaning until the file has been read, which this call sees to.
    Values();
    return isFound;
}

bool PreferenceStore::IsDamaged() {
    Values();
    return isDamaged;
}

std::optional<std::string> PreferenceStore::Find(const std::string& key) {
    const auto found = Values().find(key);
    return found == Values().end() ? std::nullopt : std::optional(found->second);
}

void PreferenceStore::Set(const std::string& key, std::optional<std::string> value) {
    if (value)
        Values()[key] = std::move(*value);
    else
        Values().erase(key);

    const Host& host = Engine::Current().GetHost();
    // Bytes that are not valid UTF-8 are replaced in the file, where by default `dump` would
    // throw, outside the guard below. The map keeps them as given.
    const std::string text = nlohmann::json(Values()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The map has already changed, so a failed write leaves the new value in force for this run.
    Log::Guard([&] { ReplaceFile(*host.files, PathOf(host), text, PathOf(host) + ".tmp"); });
}

namespace Preferences {

bool HasKey(const std::string& key) { return Store().Find(key).has_value(); }
bool WereFound() { return Store().IsFound(); }
bool WereDamaged() { return Store().IsDamaged(); }

int GetInt(const std::string& key, int fallback) {
    const std::string text = GetString(key);
    // `from_chars` leaves the value alone when it fails, so a missing key, `abc` or a number too
    // large for an int gives the fallback. `12ab` gives 12.
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Store().Find(key).value_or(fallback);
}

void SetInt(const std::string& key, int value) { Store().Set(key, std::to_string(value)); }
void SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
void DeleteKey(const std::string& key) { Store().Set(key, std::nullopt); }

}  // namespace Preferences
}  // namespace Velmora
