#include "save/save_journal.h"

#include "save/save_paths.h"

namespace Velmora::SaveDataModels {
namespace {

std::optional<std::string> ReadIfAny(FileSystem& files, const std::string& path) {
    try {
        if (files.FileExists(path)) return files.Read(path);
    } catch (const FileError&) {
        // Unreadable counts as missing: another copy may serve.
    }
    return std::nullopt;
}

/// Every readable file below a folder, by its path below it, and every folder, empty ones too.
void CopyTree(FileSystem& files, const std::string& top, const std::string& below, SaveSnapshot& into) {
    try {
        if (!files.FolderExists(top + below)) return;
        into.AddFolder(below);
        for (const std::string& name : files.ListFiles(top + below))
            if (auto bytes = ReadIfAny(files, top + below + "/" + name))
                into.Put(below + "/" + name, std::move(*bytes));
        for (const std::string& name : files.ListFolders(top + below)) CopyTree(files, top, below + "/" + name, into);
    } catch (const FileError&) {
        // What cannot be listed is read as missing, as the readers would.
    }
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

    // Until the record names it, a generation half written into the journal is no generation at all, and the journal
    // waits to be mended.
    SaveGeneration next{generation + 1, {}, {}};
    needsWrite = true;
    if (!save.WriteInto(io, GetJournalFolderPath(io.dataFolder), next) || !Commit(io, next)) return false;
    generation = next.generation;
    needsWrite = false;

    isLiveWhole = false;
    SaveGeneration written{generation, {}, {}};
    const bool isWritten = save.WriteInto(io, liveFolder, written);
    for (auto& [path, digest] : written.files) live.files[path] = std::move(digest);
    live.folders = written.folders;
    live.generation = isWritten ? generation : 0;
    if (!Commit(io, next) || !isWritten) return false;
    isLiveWhole = true;
    return io.failures.size() == earlierFailures;
}

std::shared_ptr<SaveSnapshot> SaveJournal::Assemble(SaveJSONUtility& io) {
    const std::string liveFolder = GetSaveFolderPath(io.dataFolder);
    const auto snapshot = std::make_shared<SaveSnapshot>(io.files, liveFolder);
    CopyTree(io.files, liveFolder, "", *snapshot);
    live = {};
    for (const auto& [path, bytes] : snapshot->Files()) live.files[path] = DigestOf(bytes);

    const std::string recordPath = GetGenerationsFilePath(io.dataFolder);
    const auto text = ReadIfAny(io.files, recordPath);
    if (!text) return nullptr;
    const auto stored = SaveGenerations::Parse(*text);
    if (!stored) {
        io.log.emplace_back(LogType::Warning, "[SaveData] Ignoring the damaged " + recordPath);
        needsWrite = true;
        return nullptr;
    }

    const SaveGeneration& newest = stored->journal;
    generation = newest.generation;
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
    live.generation = isWhole ? generation : 0;
    // A damaged copy in the journal is mended by the next save, even one that changes nothing.
    needsWrite = !std::ranges::all_of(newest.files, [&](const auto& file) {
        const auto copy = ReadIfAny(io.files, journalFolder + file.first);
        return copy && DigestOf(*copy) == file.second;
    });
    return snapshot;
}

}  // namespace Velmora::SaveDataModels
