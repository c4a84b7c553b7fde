#include "save/save_recovery.h"

#include "save/save_journal.h"
#include "save/save_paths.h"
#include "save/save_reader.h"
#include "save/save_snapshot.h"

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

/// The save folder as it is, or, when it fails the strict load, what can be used of it and of the backup.
LoadedSave LoadFolder(SaveJSONUtility& io, SaveJSONUtility& disk, bool isLiveFirst) {
    const std::string folder = GetSaveFolderPath(io.dataFolder);
    if (!MayExist(io.files, folder)) return {};

    if (const SaveFormat* format = FindFormat(io.GetSaveFileVersion(GetPlayerInfoFilePath(folder)))) {
        if (format == &vTest::Format()) return {vTest::Load(io), nullptr};
        if (auto records = TryLoad(io, {folder, format})) return {std::move(*records), nullptr};
    }
    return LoadWhatCanBeUsed(io, disk, isLiveFirst);
}

/// Whether the save folder on the disk passes the strict load as it is.
bool LoadsAsItIs(SaveJSONUtility& io) {
    SaveJSONUtility unheard(io.files, io.dataFolder, io.now);
    const SaveFolder live = WithLikelyFormat(unheard, GetSaveFolderPath(io.dataFolder));
    return live.format == &v4::Format() && TryLoad(unheard, live).has_value();
}

/// A recovery that only keeps the files of the save folder aside before a save overwrites any of them. None of them is
/// known to be damaged, so they may reach the backup.
std::shared_ptr<SaveRecovery> KeepingAside(SaveJSONUtility& io) {
    auto recovery = std::make_shared<SaveRecovery>();
    recovery->isKeptAside = !io.HoldsFiles(GetSaveFolderPath(io.dataFolder));
    recovery->isFinished = true;
    return recovery;
}

/// Whether an aside folder holds just what the save folder holds.
bool IsKeptAlready(SaveJSONUtility& io) {
    if (!io.files.FolderExists(GetAsideFolderPath(io.dataFolder, 1))) return false;
    const auto stored = ReadFolder(io.files, GetSaveFolderPath(io.dataFolder))->Files();
    for (int number = 1;; ++number) {
        const std::string folder = GetAsideFolderPath(io.dataFolder, number);
        if (!io.files.FolderExists(folder)) return false;
        if (ReadFolder(io.files, folder)->Files() == stored) return true;
    }
}

}  // namespace

LoadedSave LoadStoredSave(SaveJSONUtility& io) {
    const auto journal = std::make_shared<SaveJournal>();
    const size_t earlierLog = io.log.size();
    auto snapshot = journal->Assemble(io);
    // Whole files that the record never saw are the player's doing, such as a backup copied back by hand, and no damage
    // that the journal should mend.
    if (snapshot && journal->hasForeignFiles && LoadsAsItIs(io)) {
        io.log.resize(earlierLog);
        io.log.emplace_back(LogType::Warning,
                            fmt::format("[SaveData] {} holds a save that {} never saw; it is loaded",
                                        GetSaveFolderPath(io.dataFolder), GetGenerationsFilePath(io.dataFolder)));
        journal->SetAside(io);
        snapshot = nullptr;
    }
    LoadedSave loaded;
    if (!snapshot) {
        if (!io.HoldsFiles(GetSaveFolderPath(io.dataFolder)) && io.HoldsFiles(GetBackupFolderPath(io.dataFolder)))
            io.log.emplace_back(LogType::Warning,
                                fmt::format("[SaveData] There is no save, so a new game begins; the backup in {} stays",
                                            GetBackupFolderPath(io.dataFolder)));
        loaded = LoadFolder(io, io, false);
        journal->isLiveWhole = !loaded.recovery;
        // Without a record, no file of the save folder is known to be the game's own, be it of an older format or
        // copied there by hand.
        if (!loaded.recovery) loaded.recovery = KeepingAside(io);
        loaded.recovery->setsJournalAside = journal->isSetAside;
    } else {
        SaveJSONUtility view(*snapshot, io.dataFolder, io.now);
        // A file that cannot be used costs that file alone: it comes from the backup, and all the rest from the newest
        // generation.
        loaded = journal->damaged.empty() ? LoadFolder(view, io, true) : LoadWhatCanBeUsed(view, io, true);
        std::ranges::move(view.log, std::back_inserter(io.log));
        if (loaded.recovery)
            journal->isLiveWhole = false;
        else if (journal->hasForeignFiles)
            loaded.recovery = KeepingAside(io);
    }
    loaded.journal = journal;
    return loaded;
}

bool SaveRecovery::TryKeepAside(SaveJSONUtility& io) {
    if (isKeptAside) return true;
    // A launch that stops before its first save would otherwise keep the same files once more at every start.
    if (!setsJournalAside && IsKeptAlready(io)) return isKeptAside = true;
    if (asideFolder.empty()) asideFolder = UnusedAsideFolder(io.files, io.dataFolder);
    // A file that can never be read is moved, or it would stop all saving for good.
    isKeptAside = io.CopyFolder(GetSaveFolderPath(io.dataFolder), asideFolder, SaveJSONUtility::Unreadable::Move);
    // The journal goes with the save that it no longer describes, or the next load would take it for the newer.
    if (isKeptAside && setsJournalAside) {
        isKeptAside = io.Try([&] {
            io.files.CreateFolder(asideFolder);
            const std::string journal = GetJournalFolderPath(io.dataFolder);
            if (io.files.FolderExists(journal))
                io.files.Rename(journal, asideFolder + journal.substr(journal.rfind('/')));
        });
    }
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
