// A save folder put together in memory from the files of several folders, so that the readers of every format read it
// as they read the disk. Paths outside it reach the disk as they are. It cannot be written.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/platform/file_system.h"

namespace Velmora::SaveDataModels {

class SaveSnapshot final : public FileSystem {
public:
    SaveSnapshot(FileSystem& disk, std::string folder) : disk(disk), folder(std::move(folder)) {}

    /// By their path below the folder, as the other paths here.
    void Put(const std::string& path, std::string bytes);
    void Drop(const std::string& path) { files.erase(path); }
    void AddFolder(const std::string& path);
    const std::map<std::string, std::string>& Files() const { return files; }

    bool FileExists(const std::string& path) override;
    bool FolderExists(const std::string& path) override;
    std::vector<std::string> ListFiles(const std::string& path) override;
    std::vector<std::string> ListFolders(const std::string& path) override;
    std::string Read(const std::string& path) override;

    void CreateFolder(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Append(const std::string& path, std::string_view bytes) override;
    void Move(const std::string& from, const std::string& to) override;
    void SyncFolder(const std::string& path) override;
    void Remove(const std::string& path) override;

private:
    /// The path below the folder, or nothing for one outside it.
    std::optional<std::string> Inside(const std::string& path) const;
    std::vector<std::string> Below(const std::string& path, bool wantsFolders) const;

    FileSystem& disk;
    std::string folder;
    std::map<std::string, std::string> files;
    /// Every folder below the folder, with "" for the folder itself.
    std::set<std::string> folders{""};
};

/// Nothing for a file that is missing or cannot be read.
std::optional<std::string> ReadIfAny(FileSystem& files, const std::string& path);
/// Every readable file below a folder and every folder below it, as they are on the disk.
std::shared_ptr<SaveSnapshot> ReadFolder(FileSystem& files, const std::string& folder);

}  // namespace Velmora::SaveDataModels
