#include "save/save_reader.h"

#include <algorithm>
#include <set>

#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"
#include "model/save/purchasing_save_data.h"
#include "save/save_paths.h"

namespace Velmora::SaveDataModels {
namespace {

/// A copy under another name must not shadow the file that saves go to, so of two with one id the well named wins.
template <class Record>
void AddOnce(RecordList<Record>& list, const std::shared_ptr<Record>& record, bool isWellNamed) {
    const auto hasSameId = [&](const auto& other) { return !record->id.empty() && other->id == record->id; };
    if (isWellNamed) std::erase_if(list, hasSameId);
    if (std::ranges::none_of(list, hasSameId)) list.push_back(record);
}

/// Paths here are relative to a save tree, and are looked for in each folder in turn.
class TreeReader {
public:
    enum class Mode { Strict, Lenient, TestBuild };

    TreeReader(SaveJSONUtility& io, std::vector<SaveFolder> folders, Mode mode)
        : io(io), folders(std::move(folders)), mode(mode) {}

    SaveDataList ReadAll() {
        const bool hasPurchasing =
            std::ranges::any_of(folders, [](const SaveFolder& folder) { return folder.format->holdsPurchasing; });
        SaveDataList records{ReadOrDefault<PlayerInfoSaveData>(GetPlayerInfoFilePath(""))};
        if (hasPurchasing) records.push_back(ReadOrDefault<PurchasingSaveData>(GetPurchasingSaveDataFilePath("")));
        records.push_back(ReadOrDefault<SettingsSaveData>(GetSettingsFilePath("")));
        records.push_back(ReadOrDefault<TutorialSaveData>(GetTutorialFilePath("")));
        records.push_back(ReadOrDefault<AdsSaveData>(GetAdsFilePath("")));
        records.push_back(ReadOrDefault<PlayerInGameSaveData>(GetPlayerInGameFilePath("")));
        records.push_back(LoadFloorGroupListSaveData());
        if (hasPurchasing && mode == Mode::Strict) std::rotate(records.begin() + 1, records.begin() + 2, records.end());
        return records;
    }

    RecordList<FloorGroupSaveData> GetFloorGroups() {
        RecordList<FloorGroupSaveData> groups;
        const auto names = List(GetFloorGroupListFloorGroupsFolderPath(""), &FileSystem::ListFolders);
        if (!names) {
            isDamaged = true;
            return groups;
        }
        for (const std::string& name : *names) {
            const std::string path = GetFloorGroupFolderPath("", name);
            if (std::ranges::none_of(folders, [&](const SaveFolder& in) { return io.HoldsFiles(in.path + path); }))
                continue;
            if (const auto group = GetFloorGroup(path)) {
                AddOnce(groups, group, name == group->id);
                continue;
            }
            NoteDamagedFloors(path);
            if (mode == Mode::TestBuild) groups.push_back(std::make_shared<FloorGroupSaveData>());
        }
        return groups;
    }

    bool isDamaged = false;
    std::vector<std::string> damagedFloors;

private:
    using Names = std::set<std::string>;

    /// `faultOf` tells what is wrong with a record that reads but cannot be used, or nothing.
    template <class Record>
    std::shared_ptr<Record> Read(const std::string& path,
                                 const std::function<std::string(const Record&)>& faultOf = nullptr) {
        if (mode == Mode::Strict && isDamaged) return nullptr;
        for (const SaveFolder& folder : folders) {
            auto record = io.LoadFromFile<Record>(folder.path + path, *folder.format);
            const std::string fault = record && faultOf ? faultOf(*record) : "";
            if (record && fault.empty()) return record;
            // A record that reads but cannot be used is damage that the next folder or a default mends, as a file
            // that is missing is: a warning, where a file that cannot be read at all is an error.
            if (record)
                io.log.emplace_back(LogType::Warning,
                                    fmt::format("[SaveJSONUtility] Cannot use {}: {}", folder.path + path, fault));
        }
        return nullptr;
    }

    template <class Record>
    std::shared_ptr<Record> ReadOrDefault(const std::string& path) {
        if (auto record = Read<Record>(path)) return record;
        isDamaged = true;
        return std::make_shared<Record>();
    }

    /// Nothing when no folder has it in a state to be listed.
    std::optional<Names> List(const std::string& path,
                              std::vector<std::string> (FileSystem::*list)(const std::string&)) {
        std::optional<Names> names;
        for (const SaveFolder& folder : folders) {
            try {
                if (!io.files.FolderExists(folder.path + path)) continue;
                const std::vector<std::string> found = (io.files.*list)(folder.path + path);
                if (!names) names.emplace();
                names->insert(found.begin(), found.end());
            } catch (const FileError& failure) {
                io.log.emplace_back(LogType::Error, failure.what());
            }
        }
        return names;
    }

    void NoteDamagedFloors(const std::string& path) {
        isDamaged = true;
        damagedFloors.push_back(folders.front().path + path);
    }

    std::shared_ptr<FloorGroupListSaveData> LoadFloorGroupListSaveData() {
        // The floors come first: a header that names a floor of which no folder has a file would send the player back
        // to the first floor, and so is taken from the next folder.
        RecordList<FloorGroupSaveData> groups = GetFloorGroups();
        const auto faultOf = [this](const FloorGroupListSaveData& header) -> std::string {
            if (header.currentFloorID.empty() || floorNames.contains(header.currentFloorID)) return "";
            return fmt::format("the save holds no floor {:?}", header.currentFloorID);
        };
        auto list = Read<FloorGroupListSaveData>(GetFloorGroupListHeaderFilePath(""), faultOf);
        if (!list) {
            isDamaged = true;
            list = std::make_shared<FloorGroupListSaveData>();
            // The header holds only the current floor, which is no reason to lose the floors themselves.
            if (mode != Mode::Lenient) return list;
        }
        list->floorGroups = std::move(groups);
        return list;
    }

    std::shared_ptr<FloorGroupSaveData> GetFloorGroup(const std::string& groupFolder) {
        const auto group = Read<FloorGroupSaveData>(GetFloorGroupHeaderFilePath(groupFolder));
        if (!group) return nullptr;
        const std::string floorsFolder = GetFloorsFolderPath(groupFolder);
        const auto names = List(floorsFolder, &FileSystem::ListFiles);
        if (!names) return mode == Mode::TestBuild ? group : nullptr;
        for (const std::string& name : *names) {
            const std::string path = floorsFolder + "/" + name;
            if (name.ends_with(SaveData::FILE_EXTENSION))
                floorNames.insert(name.substr(0, name.size() - std::string_view(SaveData::FILE_EXTENSION).size()));
            if (const auto floor = GetFloor(path))
                AddOnce(group->floors, floor, path == GetFloorFilePath(floorsFolder, floor->id));
        }
        return group;
    }

    /// Null for a stray file.
    std::shared_ptr<FloorSaveData> GetFloor(const std::string& path) {
        const size_t earlierEntries = io.log.size();
        const auto floor = Read<FloorSaveData>(path);
        if (!path.ends_with(SaveData::FILE_EXTENSION)) {
            io.log.resize(earlierEntries);
            return floor && !floor->id.empty() ? floor : nullptr;
        }
        if (floor) return floor;
        NoteDamagedFloors(path);
        return std::make_shared<FloorSaveData>();
    }

    SaveJSONUtility& io;
    std::vector<SaveFolder> folders;
    Mode mode;
    /// Of every floor file in any group of any folder, readable or not.
    Names floorNames;
};

}  // namespace

std::optional<SaveDataList> TryLoad(SaveJSONUtility& io, const SaveFolder& folder) {
    TreeReader reader(io, {folder}, TreeReader::Mode::Strict);
    SaveDataList records = reader.ReadAll();
    if (reader.isDamaged) return std::nullopt;
    return records;
}

SaveDataList Load(SaveJSONUtility& io, const std::vector<SaveFolder>& folders) {
    return TreeReader(io, folders, TreeReader::Mode::Lenient).ReadAll();
}

std::vector<std::string> FindDamagedFloors(const SaveJSONUtility& io, const SaveFolder& folder) {
    SaveJSONUtility unheard(io.files, io.dataFolder, io.now);
    TreeReader reader(unheard, {folder}, TreeReader::Mode::Lenient);
    reader.GetFloorGroups();
    return reader.damagedFloors;
}

SaveDataList vTest::Load(SaveJSONUtility& io) {
    return TreeReader(io, {{io.dataFolder, &Format()}}, TreeReader::Mode::TestBuild).ReadAll();
}

}  // namespace Velmora::SaveDataModels
