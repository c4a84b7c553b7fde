// A save store in a real engine, on a data folder in memory.
#pragma once

#include "save/save_data.h"
#include "support/memory_file_system.h"
#include "support/test_engine.h"

namespace Velmora {

using FileTree = std::map<std::string, std::string>;

/// A base, so that the files outlive the engine that writes to them.
struct MemoryDataFolder {
    static inline const std::string data = "/data";
    static inline const std::string live = data + "/SaveData";
    static inline const std::string backup = data + "/SaveData_Backup";
    static inline const std::string journal = data + "/SaveData_Journal";
    static inline const std::string keptAside = data + "/SaveData_Kept_1";

    MemoryFileSystem files;
};

class TestStore : public MemoryDataFolder, public TestEngine {
public:
    TestStore();

    void Put(const std::string& folder, const FileTree& tree);
    /// Ends the engine as the game does, and starts another on the same files.
    void Restart();
    /// Each of these returns once the background work is done and its failures are told.
    void Load();
    void Save();
    void Settle();

    template <class Record>
    Record& Get() {
        return *store.GetSaveData<Record>();
    }

    SaveData store;
    /// The messages that reached `onFailedSave`.
    std::vector<std::string> failures;
};

}  // namespace Velmora
