#include "save/save_recovery.h"

#include "save/save_journal.h"
#include "save/save_paths.h"
#include "save/save_reader.h"

namespace Velmora {

using namespace SaveDataModels;

namespace {

/// By its own tag. The floor list's header has one too, for when the player's file is the damaged one.
SaveFolder WithLikelyFormat(SaveJSONUtility& io, const std::string& folder) {
    for (const std::string& file : {GetPlayerInfoFilePath(folder), GetFloorGroupListHeaderFilePath(folder)})
        if (const SaveFormat* format = FindFormat(io.GetSaveFileVersion(file))) return {folder, format};
    return {folder, &v4::Format()};
}

bool MayExist(FileSystem& files, const std::string& folder) {
    try {
        return files.FolderExists(folder);
    } catch (const FileError&) {
        return true;
    }
}

/// Each file from the first folder that has it readable, and a recovery that keeps the files on `disk` aside. Before
/// the journal, the backup was the one whole save and so came first; with it, the save folder holds the newest.
LoadedSave LoadWhatCanBeUsed(SaveJSONUtility& io, SaveJSONUtility& disk, bool isLiveFirst) {
    io.log.emplace_back(LogType::Warning, "[SaveData] The save is incomplete or damaged; loading what can be used.");
    const std::string folder = GetSaveFolderPath(io.dataFolder);
    const SaveFolder live = WithLikelyFormat(io, folder);
    const SaveFolder backup = WithLikelyFormat(io, GetBackupFolderPath(io.dataFolder));
    const auto recovery = std::make_shared<SaveRecovery>();
    recovery->damagedFloors = FindDamagedFloors(disk, WithLikelyFormat(disk, folder));
    recovery->isKeptAside = !disk.HoldsFiles(folder);
    return {Load(io, isLiveFirst ? std::vector{live, backup} : std::vector{backup, live}), recovery};
}

LoadedSave LoadFolder(SaveJSONUtility& io) {
    const std::string folder = GetSaveFolderPath(io.dataFolder);
    if (!MayExist(io.files, folder)) return {};

    if (const SaveFormat* format = FindFormat(io.GetSaveFileVersion(GetPlayerInfoFilePath(folder)))) {
        if (format == &vTest::Format()) return {vTest::Load(io), nullptr};
        if (auto records = TryLoad(io, {folder, format})) return {std::move(*records), nullptr};
    }
    return LoadWhatCanBeUsed(io, io, false);
}

}  // namespace

LoadedSave LoadStoredSave(SaveJSONUtility& io) {
    const auto journal = std::make_shared<SaveJournal>();
    const auto snapshot = journal->Assemble(io);
    LoadedSave loaded;
    if (!snapshot) {
        loaded = LoadFolder(io);
        journal->isLiveWhole = !loaded.recovery;
    } else {
        SaveJSONUtility view(*snapshot, io.dataFolder, io.now);
        // What neither folder holds whole comes from the backup, and all the rest from the newest generation.
        loaded = journal->damaged.empty() ? LoadFolder(view) : LoadWhatCanBeUsed(view, io, true);
        std::ranges::move(view.log, std::back_inserter(io.log));
        if (loaded.recovery) journal->isLiveWhole = false;
    }
    loaded.journal = journal;
    return loaded;
}

std::string UnusedAsideFolder(FileSystem& files, const std::string& dataFolder) {
    for (int number = 1;; ++number) {
        std::string folder = fmt::format("{}_Kept_{}", GetSaveFolderPath(dataFolder), number);
        if (!files.FolderExists(folder) && !files.FileExists(folder)) return folder;
    }
}

bool SaveRecovery::TryKeepAside(SaveJSONUtility& io) {
    if (isKeptAside) return true;
    if (asideFolder.empty()) asideFolder = UnusedAsideFolder(io.files, io.dataFolder);
    // A file that can never be read is moved, or it would stop all saving for good.
    isKeptAside = io.CopyFolder(GetSaveFolderPath(io.dataFolder), asideFolder, SaveJSONUtility::Unreadable::Move);
    if (isKeptAside) io.log.emplace_back(LogType::Warning, "[SaveData] The stored files are kept in " + asideFolder);
    return isKeptAside;
}

void SaveRecovery::Finish(SaveJSONUtility& io, const PendingSave& save) {
    if (isFinished) return;
    for (const std::string& path : damagedFloors)
        if (!save.Covers(path)) io.files.Remove(path);
    isFinished = true;
}

}  // namespace Velmora
