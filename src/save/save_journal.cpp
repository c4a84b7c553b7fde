#include "save/save_journal.h"

#include <set>

#include "save/save_paths.h"

namespace Velmora::SaveDataModels {
namespace {

std::shared_ptr<SaveSnapshot> ReadSaveFolder(SaveJSONUtility& io) {
    return ReadFolder(io.files, GetSaveFolderPath(io.dataFolder));
}

/// A save that failed may have renamed a file into the folder without its name reaching the disk, and writing it again
/// would find it in place and leave it so: each folder of the files is synced before anything relies on them.
bool SyncFoldersOf(SaveJSONUtility& io, const std::string& folder, const std::map<std::string, std::string>& texts) {
    std::set<std::string> folders;
    for (const auto& [path, text] : texts) folders.insert(FolderOf(folder + path));
    bool isSynced = true;
    for (const std::string& each : folders) isSynced = io.Try([&] { io.files.SyncFolder(each); }) && isSynced;
    return isSynced;
}

std::map<std::string, std::string> DigestsOf(const std::map<std::string, std::string>& files) {
    std::map<std::string, std::string> digests;
    for (const auto& [path, bytes] : files) digests[path] = DigestOf(bytes);
    return digests;
}

}  // namespace

bool SaveJournal::Commit(SaveJSONUtility& io, const SaveGeneration& journal) const {
    return io.TrySaveToFile(SaveGenerations{journal, live}.ToText(), GetGenerationsFilePath(io.dataFolder));
}

bool SaveJournal::Write(SaveJSONUtility& io, const PendingSave& save) {
    const std::string liveFolder = GetSaveFolderPath(io.dataFolder);
    const size_t earlierFailures = io.failures.size();
    save.ReportConversionFailures(io);
    if (isLiveWhole && !needsWrite && save.IsHeldBy(io.files, liveFolder)) return io.failures.size() == earlierFailures;
    if (!isLiveWhole && !committedTexts.empty() && !BringSaveFolderUp(io)) return false;

    // Until the record names it, a generation half written into the journal is no generation at all, and the journal
    // waits to be mended.
    SaveGeneration next{committed.generation + 1, {}, {}};
    needsWrite = true;
    // While the save folder holds the committed generation whole, the journal's copy of it is a spare one: a stop
    // that damages it loses nothing, and the record tells the damage.
    const auto journalCopy = isLiveWhole ? PendingSave::Copy::Spare : PendingSave::Copy::Only;
    const std::string journalFolder = GetJournalFolderPath(io.dataFolder);
    if (!save.WriteInto(io, journalFolder, next, journalCopy)) return false;
    if (hasFailed && !SyncFoldersOf(io, journalFolder, save.TextsBelow())) return false;
    if (!Commit(io, next)) {
        // The new record may have reached its name though the sync failed, so the journal may hold the only copy of
        // this generation: the save folder is behind it as after a stop, and the next save must not write over the
        // journal before the record is certain and the save folder has caught up.
        committed = next;
        committedTexts = save.TextsBelow();
        isLiveWhole = false;
        isCommitUncertain = true;
        return false;
    }
    committed = next;
    needsWrite = false;

    isLiveWhole = false;
    SaveGeneration written{committed.generation, {}, {}};
    const bool isWritten = save.WriteInto(io, liveFolder, written);
    for (auto& [path, digest] : written.files) live.files[path] = std::move(digest);
    live.folders = written.folders;
    live.generation = isWritten ? committed.generation : 0;
    if (!Commit(io, next) || !isWritten) {
        committedTexts = save.TextsBelow();
        return false;
    }
    committedTexts.clear();
    damaged.clear();
    isLiveWhole = true;
    return io.failures.size() == earlierFailures;
}

bool SaveJournal::BringSaveFolderUp(SaveJSONUtility& io) {
    const std::string liveFolder = GetSaveFolderPath(io.dataFolder);
    const size_t earlierFailures = io.failures.size();
    // Else a stop half way would leave the save folder between two generations with the older one in the record. The
    // record may be in place already, its name not on the disk.
    const std::string recordPath = GetGenerationsFilePath(io.dataFolder);
    if (isCommitUncertain && !(Commit(io, committed) && io.Try([&] { io.files.SyncFolder(FolderOf(recordPath)); })))
        return false;
    isCommitUncertain = false;
    for (const std::string& folder : committed.folders) io.Try([&] { io.CreateFolder(liveFolder + folder); });
    for (const auto& [path, text] : committedTexts)
        if (!live.Holds(path, text) && io.TrySaveToFile(text, liveFolder + path)) live.files[path] = DigestOf(text);
    if (io.failures.size() != earlierFailures || !SyncFoldersOf(io, liveFolder, committedTexts)) return false;
    live.folders = committed.folders;
    live.generation = committed.generation;
    if (!Commit(io, committed)) return false;
    committedTexts.clear();
    // A file lost in both folders keeps the save folder from being whole until a save has written it.
    isLiveWhole = damaged.empty();
    return true;
}

void SaveJournal::SetAside(SaveJSONUtility& io) {
    *this = {};
    live.files = DigestsOf(ReadSaveFolder(io)->Files());
    needsWrite = true;
    isSetAside = true;
}

std::shared_ptr<SaveSnapshot> SaveJournal::Assemble(SaveJSONUtility& io) {
    const std::string liveFolder = GetSaveFolderPath(io.dataFolder);
    const auto snapshot = ReadSaveFolder(io);
    live = {};
    live.files = DigestsOf(snapshot->Files());

    const std::string recordPath = GetGenerationsFilePath(io.dataFolder);
    const auto text = ReadIfAny(io.files, recordPath);
    // Files without a record are not known to be the game's own at the next launch either, until a save records them.
    if (!text) {
        needsWrite = !snapshot->Files().empty();
        return nullptr;
    }
    const auto stored = SaveGenerations::Parse(*text);
    if (!stored) {
        io.log.emplace_back(LogType::Warning, "[SaveData] Ignoring the damaged " + recordPath);
        needsWrite = true;
        return nullptr;
    }

    committed = stored->journal;
    const SaveGeneration& newest = committed;
    for (const std::string& folder : newest.folders) snapshot->AddFolder(folder);
    const std::string journalFolder = GetJournalFolderPath(io.dataFolder);
    const auto warn = [&](const std::string& what) { io.log.emplace_back(LogType::Warning, "[SaveData] " + what); };
    bool isWhole = true;
    for (const auto& [path, digest] : newest.files) {
        const auto own = snapshot->Files().find(path);
        const bool hasOwn = own != snapshot->Files().end();
        if (hasOwn && DigestOf(own->second) == digest) continue;
        isWhole = false;
        // A save that stopped half way leaves files of the generation before; only other bytes are damage.
        const bool isLeftOver = hasOwn ? stored->live.Holds(path, own->second) : !stored->live.files.contains(path);
        hasForeignFiles = hasForeignFiles || (hasOwn && !isLeftOver);
        if (auto copy = ReadIfAny(io.files, journalFolder + path); copy && DigestOf(*copy) == digest) {
            if (!isLeftOver) {
                warn(fmt::format("{}{} is damaged; its copy in {} is used", liveFolder, path, journalFolder));
                live.files.erase(path);
            }
            snapshot->Put(path, std::move(*copy));
        } else if (isLeftOver && hasOwn) {
            warn(fmt::format("{}{} is damaged; the older {}{} is used", journalFolder, path, liveFolder, path));
        } else {
            warn(fmt::format("{}{} is damaged, and so is its copy in {}", liveFolder, path, journalFolder));
            snapshot->Drop(path);
            live.files.erase(path);
            damaged.push_back(path);
        }
    }
    isLiveWhole = isWhole;
    live.generation = isWhole ? committed.generation : 0;
    // What is whole only in the journal reaches the save folder before the next save writes over the journal, also
    // when another file is lost in both: else a stop in that save would lose this one too.
    if (!isWhole)
        for (const auto& [path, digest] : newest.files)
            if (const auto text = snapshot->Files().find(path); text != snapshot->Files().end())
                committedTexts[path] = text->second;
    // A damaged copy in the journal is mended by the next save, even one that changes nothing.
    needsWrite = !std::ranges::all_of(newest.files, [&](const auto& file) {
        const auto copy = ReadIfAny(io.files, journalFolder + file.first);
        return copy && DigestOf(*copy) == file.second;
    });
    return snapshot;
}

}  // namespace Velmora::SaveDataModels
