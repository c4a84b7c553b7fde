// A file system in memory that fails on demand.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "engine/platform/file_system.h"

namespace Velmora {

/// Touch the public fields only while no background work is running.
class MemoryFileSystem final : public FileSystem {
public:
    enum class Fault {
        /// That one operation fails.
        Error,
        /// From then on nothing finds room, though reading, renaming and removing still work.
        FullDisk,
        /// From then on nothing works, as when the process is killed.
        StopDead,
    };

    /// Strikes after that many more operations. A write that it strikes leaves half of its bytes.
    void Inject(Fault fault, int afterOperations = 0);
    void Heal();
    bool HasStruck() const;

    /// Makes a file with its folders, whatever faults there are.
    void Put(const std::string& path, std::string bytes);
    /// The files below a folder, by their path from it: "/Settings.dat".
    std::map<std::string, std::string> Tree(const std::string& folder) const;

    bool FileExists(const std::string& path) override;
    bool FolderExists(const std::string& path) override;
    std::vector<std::string> ListFiles(const std::string& folder) override;
    std::vector<std::string> ListFolders(const std::string& folder) override;
    std::string Read(const std::string& path) override;
    void CreateFolder(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Append(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

    /// Reading these files always fails.
    std::set<std::string> unreadable;
    int writeCount = 0;

private:
    /// Counts an operation, and gives the `errno` value that it fails with, or 0.
    int NextFault(bool needsRoom);
    std::unique_lock<std::mutex> Begin(const std::string& path);
    void Store(const std::string& path, std::string_view bytes, bool appends);
    std::vector<std::string> List(const std::string& folder, bool wantsFolders);
    void AddFolders(const std::string& path);
    bool Has(const std::string& path, bool asFolder) const;

    struct Entry {
        bool isFolder = false;
        std::string bytes;
    };

    mutable std::mutex mutex;
    std::map<std::string, Entry> entries;
    std::optional<Fault> fault;
    int operationsLeft = 0;
};

}  // namespace Velmora
