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
    /// Leaves what a power cut would: the names that their folder has synced since they changed, each with the bytes
    /// that its file last synced. A write syncs its file and a new folder the one that it is in; a file appended
    /// to, a path moved or removed is on the disk only once a sync takes it along.
    void CutPower();

    bool FileExists(const std::string& path) override;
    bool FolderExists(const std::string& path) override;
    std::vector<std::string> ListFiles(const std::string& folder) override;
    std::vector<std::string> ListFolders(const std::string& folder) override;
    std::string Read(const std::string& path) override;
    void CreateFolder(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Append(const std::string& path, std::string_view bytes) override;
    void Move(const std::string& from, const std::string& to) override;
    void SyncFolder(const std::string& path) override;
    void Remove(const std::string& path) override;

    /// Reading these files always fails.
    std::set<std::string> unreadable;
    /// Syncing these folders always fails, as on a disk that is going bad.
    std::set<std::string> unsyncable;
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
        /// Which file or folder this is, whatever it is named: the same across renames.
        uint64_t node = 0;
    };
    /// A name as it is on the disk.
    struct DurableName {
        bool isFolder = false;
        uint64_t node = 0;
    };

    Entry& Create(const std::string& path, bool isFolder);
    void Sync(const std::string& folder);
    void Restore(uint64_t folder, const std::string& path);

    mutable std::mutex mutex;
    std::map<std::string, Entry> entries;
    /// By the node of a folder (0 for the root), its names as they are on the disk.
    std::map<uint64_t, std::map<std::string, DurableName>> durableNames;
    /// By the node of a file, the bytes that are on the disk.
    std::map<uint64_t, std::string> syncedBytes;
    uint64_t nextNode = 1;
    std::optional<Fault> fault;
    int operationsLeft = 0;
};

}  // namespace Velmora
