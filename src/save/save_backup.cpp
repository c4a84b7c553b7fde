#include "save/save_backup.h"

#include <nlohmann/json.hpp>

#include "save/save_paths.h"

namespace Velmora::SaveDataModels {
namespace {

struct BackupFolders {
    explicit BackupFolders(const std::string& dataFolder)
        : backup(GetBackupFolderPath(dataFolder)), fresh(backup + "_New"), old(backup + "_Old") {}

    std::string backup;
    /// The copy being made.
    std::string fresh;
    /// The backup that the copy replaces, until it has.
    std::string old;
};

/// Empty when it cannot be read.
std::string PlayerIdIn(SaveJSONUtility& io, const std::string& folder) {
    try {
        const std::string path = GetPlayerInfoFilePath(folder);
        if (!io.files.FileExists(path)) return "";
        const auto json = nlohmann::json::parse(io.files.Read(path), nullptr, false);
        const auto id = json.is_object() ? json.find("id") : json.end();
        return json.is_object() && id != json.end() && id->is_string() ? id->get<std::string>() : "";
    } catch (const FileError&) {
        return "";
    }
}

/// The old backup goes once the new one is in place, or aside when it is of another game.
void RetireOldBackup(SaveJSONUtility& io, const BackupFolders& folders) {
    if (!io.files.FolderExists(folders.old)) return;
    if (PlayerIdIn(io, folders.old) == PlayerIdIn(io, folders.backup)) return io.files.Remove(folders.old);
    const std::string aside = UnusedAsideFolder(io.files, io.dataFolder);
    io.files.Rename(folders.old, aside);
    io.log.emplace_back(LogType::Warning, "[SaveData] The backup of another game is kept in " + aside);
}

}  // namespace

void MendBackup(SaveJSONUtility& io) {
    const BackupFolders folders(io.dataFolder);
    io.Try([&] {
        // The old backup is moved only once the copy is whole.
        if (!io.files.FolderExists(folders.backup) && io.files.FolderExists(folders.old))
            io.files.Rename(io.files.FolderExists(folders.fresh) ? folders.fresh : folders.old, folders.backup);
        RetireOldBackup(io, folders);
    });
}

void RenewBackup(SaveJSONUtility& io) {
    const BackupFolders folders(io.dataFolder);
    MendBackup(io);
    const std::string save = GetSaveFolderPath(io.dataFolder);
    if (!io.files.FolderExists(save)) return;
    const size_t earlierFailures = io.failures.size();
    io.Try([&] { io.files.Remove(folders.fresh); });
    if (PlayerIdIn(io, folders.backup) == PlayerIdIn(io, save)) io.CopyFolder(folders.backup, folders.fresh);
    io.CopyFolder(save, folders.fresh);
    if (io.failures.size() != earlierFailures) return;
    io.Try([&] {
        for (const std::string& folder : {folders.backup, folders.old}) io.SetAsideWhatIsInTheWay(folder, true);
        if (io.files.FolderExists(folders.backup)) io.files.Rename(folders.backup, folders.old);
        io.files.Rename(folders.fresh, folders.backup);
        RetireOldBackup(io, folders);
    });
}

}  // namespace Velmora::SaveDataModels
