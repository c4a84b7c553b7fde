/*
 * Turns records into the texts of one save and writes them out as a folder tree. The PendingSave
 * constructor does all the conversion, so the background work needs only the finished object and
 * no records. WriteInto then writes the floor groups, the other files and last the player info.
 * Paths are stored as they are in the save folder, and PathIn maps them to another target. An
 * empty text marks a record that could not be converted, and no file is written for it.
 */
#include "save/save_writer.h"

#include <algorithm>

#include "engine/platform/background_work.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"
#include "model/save/purchasing_save_data.h"
#include "save/save_backup.h"
#include "save/save_generation.h"
#include "save/save_json.h"
#include "save/save_paths.h"

namespace Velmora::SaveDataModels {
namespace {

// Without the wait, a save still under way could write the files again after their removal.
void RemoveAfterWrites(std::string (*pathIn)(const std::string&)) {
    Engine::Get<BackgroundWork>().WaitUntilIdle(WorkLane::Files);
    const Host& host = Engine::Current().GetHost();
    host.files->Remove(pathIn(host.dataFolder));
}

}  // namespace

// The format is kept by reference, so it must outlive this object, also while the background work
// holds it.
PendingSave::PendingSave(const SaveFormat& format, const std::string& dataFolder, const SaveDataList& saveDatas)
    : format(format), folder(dataFolder + format.folder) {
    const auto add = [this](const auto& record, std::string path) {
        if (record) files.push_back(ToFile(record, std::move(path), true));
    };
    if (format.holdsPurchasing) add(FindRecord<PurchasingSaveData>(saveDatas), GetPurchasingSaveDataFilePath(folder));
    add(FindRecord<SettingsSaveData>(saveDatas), GetSettingsFilePath(folder));
    add(FindRecord<TutorialSaveData>(saveDatas), GetTutorialFilePath(folder));
    add(FindRecord<AdsSaveData>(saveDatas), GetAdsFilePath(folder));
    add(FindRecord<PlayerInGameSaveData>(saveDatas), GetPlayerInGameFilePath(folder));
    if (const auto list = FindRecord<FloorGroupListSaveData>(saveDatas)) SaveFloorGroupList(list);
    if (const auto info = FindRecord<PlayerInfoSaveData>(saveDatas))
        playerInfo = ToFile(info, GetPlayerInfoFilePath(folder), true);
}

/// The text stays empty when the record cannot be converted.
template <class Record>
PendingSave::File PendingSave::ToFile(const std::shared_ptr<Record>& record, std::string path, bool isTagged) {
    File file{std::move(path), {}};
    try {
        file.text = ToJson(FieldOf(*record), format, isTagged);
    } catch (const std::exception& failure) {
        conversionFailures.emplace_back(fmt::format("Cannot save {}: {}", file.path, failure.what()));
    }
    // The path is kept even without a text, so Covers still knows the file and
    // SaveRecovery::Finish does not remove it.
    return file;
}

// A null record counts as a conversion failure and makes Write return false. An id that cannot be
// a file name only logs a warning, and an empty id is skipped silently; neither makes the save
// fail.
template <class Record>
bool PendingSave::CanName(const std::shared_ptr<Record>& record) {
    if (!record) {
        conversionFailures.emplace_back("Json string is null or empty.");
        return false;
    }
    if (IsUsableAsFileName(record->id)) return true;
    if (!record->id.empty()) Log::Warning("[SaveData] Not saving {:?}: the id cannot be a file name.", record->id);
    return false;
}

void PendingSave::SaveFloorGroupList(const std::shared_ptr<FloorGroupListSaveData>& list) {
    // Set even for a list without groups, so that the groups folder is still created.
    hasFloorTree = true;
    for (const auto& group : list->floorGroups) SaveFloorGroup(group, list->currentFloorID);
    files.push_back(ToFile(list, GetFloorGroupListHeaderFilePath(folder), true));
}

void PendingSave::SaveFloorGroup(const std::shared_ptr<FloorGroupSaveData>& group, const std::string& currentFloorID) {
    // Of two records with one id the game plays on the first, so the second must not overwrite it.
    if (!CanName(group)) return;
    const std::string groupFolder = GetFloorGroupFolderPath(folder, group->id);
    if (Covers(groupFolder)) return;
    // Added before its floors, so that Covers below also finds the floors already taken from this
    // group.
    groups.push_back({groupFolder, ToFile(group, GetFloorGroupHeaderFilePath(groupFolder), false), {}});
    for (const auto& floor : group->floors) {
        // CanName comes first because it rejects a null floor before its id is read.
        if (!CanName(floor) || (format.savesOnlyCurrentFloor && floor->id != currentFloorID)) continue;
        const std::string path = GetFloorFilePath(GetFloorsFolderPath(groupFolder), floor->id);
        if (!Covers(path)) groups.back().floors.push_back(ToFile(floor, path, false));
    }
}

bool PendingSave::Covers(const std::string& path) const {
    const auto isIn = [&](const std::vector<File>& list) { return std::ranges::count(list, path, &File::path) > 0; };
    return path == playerInfo.path || isIn(files) ||
           std::ranges::any_of(groups, [&](const Group& group) { return group.folder == path || isIn(group.floors); });
}

// With the folder "/data/Save" and the target "/data/Other", "/data/Save/x" becomes
// "/data/Other/x". The path must begin with the folder, since only its length is cut off.
std::string PendingSave::PathIn(const std::string& target, const std::string& path) const {
    return target + path.substr(folder.size());
}

void PendingSave::ForEachFile(const std::function<void(const File&)>& visit) const {
    for (const Group& group : groups) {
        visit(group.header);
        for (const File& floor : group.floors) visit(floor);
    }
    for (const File& file : files) visit(file);
    visit(playerInfo);
}

std::map<std::string, std::string> PendingSave::TextsBelow() const {
    std::map<std::string, std::string> texts;
    ForEachFile([&](const File& file) {
        if (!file.text.empty()) texts[file.path.substr(folder.size())] = file.text;
    });
    return texts;
}

std::vector<std::string> PendingSave::Folders() const {
    std::vector<std::string> folders;
    // An empty folder gives the path below the save folder, to which the callers add their target.
    if (hasFloorTree) folders.push_back(GetFloorGroupListFloorGroupsFolderPath(""));
    for (const Group& group : groups) folders.push_back(GetFloorsFolderPath(group.folder.substr(folder.size())));
    return folders;
}

bool PendingSave::WriteFile(SaveJSONUtility& io, const std::string& target, const File& file, SaveGeneration& written,
                            Copy copy) const {
    if (file.text.empty()) return false;
    const std::string path = PathIn(target, file.path);
    if (!(copy == Copy::Spare ? io.TryOverwriteFile(file.text, path) : io.TrySaveToFile(file.text, path))) return false;
    // Noted only after the write succeeded, so a file that failed never appears with a digest of
    // text it does not hold.
    written.files[file.path.substr(folder.size())] = DigestOf(file.text);
    return true;
}

void PendingSave::WriteGroup(SaveJSONUtility& io, const std::string& target, const Group& group,
                             SaveGeneration& written, Copy copy) const {
    // A group folder loads when it has no files, or a header and a floors folder. Nothing between may be left.
    io.CreateFolder(PathIn(target, GetFloorsFolderPath(group.folder)));
    WriteFile(io, target, group.header, written, copy);
    // Asks the disk and not the result of the write: a header left from an earlier save is enough
    // for the floors to follow. With no header at all, a floor file would leave a group that does
    // not load.
    if (!io.files.FileExists(PathIn(target, group.header.path))) return;
    for (const File& floor : group.floors) WriteFile(io, target, floor, written, copy);
}

bool PendingSave::Write(SaveJSONUtility& io) const {
    // Counted before the conversion failures are added, because WriteInto compares only with its
    // own start. With 2 earlier failures and 1 from conversion, WriteInto goes from 3 to 3 and
    // returns true, while this method compares 3 with 2 and returns false.
    const size_t earlierFailures = io.failures.size();
    ReportConversionFailures(io);
    SaveGeneration ignored;
    return WriteInto(io, folder, ignored) && io.failures.size() == earlierFailures;
}

void PendingSave::ReportConversionFailures(SaveJSONUtility& io) const {
    io.failures.insert(io.failures.end(), conversionFailures.begin(), conversionFailures.end());
}

bool PendingSave::WriteInto(SaveJSONUtility& io, const std::string& target, SaveGeneration& written, Copy copy) const {
    const size_t earlierFailures = io.failures.size();
    written.folders = Folders();
    if (hasFloorTree) io.Try([&] { io.CreateFolder(target + GetFloorGroupListFloorGroupsFolderPath("")); });
    // Each group has its own Try, so an error in one does not keep the others from being written.
    for (const Group& group : groups) io.Try([&] { WriteGroup(io, target, group, written, copy); });
    for (const File& file : files) WriteFile(io, target, file, written, copy);

    // Its tag tells how to read all the rest, so it changes only once all the rest has.
    const std::string storedVersion = io.GetSaveFileVersion(PathIn(target, playerInfo.path));
    // With the same tag, or none that can be read, the player info is written even after failures
    // elsewhere. When the tag would change, a single failure in conversion or on the disk leaves
    // the stored player info as it is.
    const bool changesTag = !storedVersion.empty() && storedVersion != format.version;
    if (!changesTag || (conversionFailures.empty() && io.failures.size() == earlierFailures))
        WriteFile(io, target, playerInfo, written, copy);
    return io.failures.size() == earlierFailures;
}

bool PendingSave::IsHeldBy(FileSystem& disk, const std::string& target) const {
    try {
        bool isHeld =
            std::ranges::all_of(Folders(), [&](const std::string& below) { return disk.FolderExists(target + below); });
        ForEachFile([&](const File& file) {
            const std::string path = PathIn(target, file.path);
            // A file without text counts as held, since writing would skip it. After the first
            // difference, isHeld stops further reads.
            isHeld = isHeld && (file.text.empty() || (disk.FileExists(path) && disk.Read(path) == file.text));
        });
        return isHeld;
    } catch (const FileError&) {
        // An unreadable target counts as not holding the save.
        return false;
    }
}

void Save(const SaveFormat& format, const SaveDataList& saveDatas, const SaveFailureSignal& onFailedSave) {
    // Started before the write, which replaces the files that the backup is taken from.
    if (format.backsUpBeforeSaving) SaveJSONUtility::Start(RenewBackup);
    PendingSave save(format, Engine::Current().GetHost().dataFolder, saveDatas);
    // The task owns the texts, so the records may change as soon as this returns.
    SaveJSONUtility::Start([save = std::move(save)](SaveJSONUtility& io) { save.Write(io); }, onFailedSave);
}

void Delete() {
    // The journal first: without the save folder it would bring the save back.
    RemoveAfterWrites(GetJournalFolderPath);
    RemoveAfterWrites(GetSaveFolderPath);
}
void DeleteBackup() { RemoveAfterWrites(GetBackupFolderPath); }

// These paths lie directly in the data folder, so they are removed one by one; removing their
// folder would take everything else in it too.
void vTest::DeleteSaveData() {
    for (const auto pathIn : {GetJournalFolderPath, GetPlayerInfoFilePath, GetSettingsFilePath, GetTutorialFilePath,
                              GetAdsFilePath, GetPlayerInGameFilePath, GetFloorGroupListFolderPath})
        RemoveAfterWrites(pathIn);
}

}  // namespace Velmora::SaveDataModels
