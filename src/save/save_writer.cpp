#include "save/save_writer.h"

#include <algorithm>

#include "engine/platform/background_work.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"
#include "model/save/purchasing_save_data.h"
#include "save/save_json.h"
#include "save/save_paths.h"

namespace Velmora::SaveDataModels {
namespace {

void RemoveAfterWrites(std::string (*pathIn)(const std::string&)) {
    Engine::Get<BackgroundWork>().WaitUntilIdle(WorkLane::Files);
    const Host& host = Engine::Current().GetHost();
    host.files->Remove(pathIn(host.dataFolder));
}

}  // namespace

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
    return file;
}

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
    hasFloorTree = true;
    for (const auto& group : list->floorGroups) SaveFloorGroup(group, list->currentFloorID);
    files.push_back(ToFile(list, GetFloorGroupListHeaderFilePath(folder), true));
}

void PendingSave::SaveFloorGroup(const std::shared_ptr<FloorGroupSaveData>& group, const std::string& currentFloorID) {
    // Of two records with one id the game plays on the first, so the second must not overwrite it.
    if (!CanName(group)) return;
    const std::string groupFolder = GetFloorGroupFolderPath(folder, group->id);
    if (Covers(groupFolder)) return;
    groups.push_back({groupFolder, ToFile(group, GetFloorGroupHeaderFilePath(groupFolder), false), {}});
    for (const auto& floor : group->floors) {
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

void PendingSave::WriteFile(SaveJSONUtility& io, const File& file) {
    if (!file.text.empty()) io.TrySaveToFile(file.text, file.path);
}

void PendingSave::WriteGroup(SaveJSONUtility& io, const Group& group) {
    // A group folder loads when it has no files, or a header and a floors folder. Nothing between may be left.
    io.files.CreateFolder(GetFloorsFolderPath(group.folder));
    WriteFile(io, group.header);
    if (!io.files.FileExists(group.header.path)) return;
    for (const File& floor : group.floors) WriteFile(io, floor);
}

bool PendingSave::Write(SaveJSONUtility& io) const {
    const size_t earlierFailures = io.failures.size();
    io.failures.insert(io.failures.end(), conversionFailures.begin(), conversionFailures.end());

    if (hasFloorTree) io.Try([&] { io.files.CreateFolder(GetFloorGroupListFloorGroupsFolderPath(folder)); });
    for (const Group& group : groups) io.Try([&] { WriteGroup(io, group); });
    for (const File& file : files) WriteFile(io, file);

    // Its tag tells how to read all the rest, so it changes only once all the rest has.
    const std::string storedVersion = io.GetSaveFileVersion(playerInfo.path);
    const bool changesTag = !storedVersion.empty() && storedVersion != format.version;
    if (!changesTag || io.failures.size() == earlierFailures) WriteFile(io, playerInfo);
    return io.failures.size() == earlierFailures;
}

void Save(const SaveFormat& format, const SaveDataList& saveDatas, const SaveFailureSignal& onFailedSave) {
    if (format.backsUpBeforeSaving) SaveJSONUtility::Start(CreateBackup);
    PendingSave save(format, Engine::Current().GetHost().dataFolder, saveDatas);
    SaveJSONUtility::Start([save = std::move(save)](SaveJSONUtility& io) { save.Write(io); }, onFailedSave);
}

void CreateBackup(SaveJSONUtility& io) {
    io.CopyFolder(GetSaveFolderPath(io.dataFolder), GetBackupFolderPath(io.dataFolder));
}

void Delete() { RemoveAfterWrites(GetSaveFolderPath); }
void DeleteBackup() { RemoveAfterWrites(GetBackupFolderPath); }

void vTest::DeleteSaveData() {
    for (const auto pathIn : {GetPlayerInfoFilePath, GetSettingsFilePath, GetTutorialFilePath, GetAdsFilePath,
                              GetPlayerInGameFilePath, GetFloorGroupListFolderPath})
        RemoveAfterWrites(pathIn);
}

}  // namespace Velmora::SaveDataModels
