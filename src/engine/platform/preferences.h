// A few values kept by name in the data folder, apart from the save. Each change reaches the disk at once. A change
// that cannot be written is logged and holds for this run.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace Velmora {

namespace Preferences {

bool HasKey(const std::string& key);
/// Whether there was a file of stored values, readable or not: an earlier launch wrote it.
bool WereFound();
/// Whether the stored values were lost to a damaged file.
bool WereDamaged();
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);

}  // namespace Preferences

/// The values behind `Preferences`, read on first use. A damaged file counts as an empty one, and is logged.
class PreferenceStore : public EngineModule {
public:
    std::optional<std::string> Find(const std::string& key);
    /// Whether there was a file, and whether it could not be read.
    bool IsFound();
    bool IsDamaged();
    /// No value removes the key.
    void Set(const std::string& key, std::optional<std::string> value);

private:
    std::map<std::string, std::string>& Values();

    std::optional<std::map<std::string, std::string>> values;
    bool isFound = false;
    bool isDamaged = false;
};

}  // namespace Velmora
