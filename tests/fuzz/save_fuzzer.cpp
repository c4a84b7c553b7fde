// A save in any of the five formats with one file replaced or added. The input is "<format> <path>", a line break and
// the file's bytes; the format "journal" stands for the current one saved through the journal, and its paths start at
// the data folder, so that they reach the journal and its record too. Whatever is loaded from it must save to a folder
// that loads as sound.
#include <filesystem>

#include "fuzz/fuzz_target.h"
#include "save/sample_saves.h"
#include "save/save_journal.h"
#include "save/save_recovery.h"

namespace Velmora {
namespace {

using namespace SaveDataModels;

const std::vector<std::string> versions{"v1", "v2", "v3", "v4", "vTest", "journal"};
const std::string record = "/SaveData_Journal/Generations.json";

bool IsPlainPath(const std::string& path) {
    return path.starts_with('/') && (path.ends_with(".dat") || path == record) && path.find('\0') == path.npos &&
           path.find(".dat/") == path.npos && std::filesystem::path(path).lexically_normal().string() == path;
}

/// The files below the data folder, with the current sample loaded and saved once more.
FileTree Journaled() {
    MemoryFileSystem files;
    for (const auto& [name, text] : SampleSave::Of("v4")) files.Put(Fuzz::dataFolder + "/SaveData" + name, text);
    SaveJSONUtility io(files, Fuzz::dataFolder, ManualClock{}.now);
    LoadedSave loaded = LoadStoredSave(io);
    FindRecord<PlayerInfoSaveData>(loaded.records)->playTime += 1;
    loaded.journal->Write(io, PendingSave(v4::Format(), Fuzz::dataFolder, loaded.records));
    return files.Tree(Fuzz::dataFolder);
}

FileTree SampleOf(const std::string& version) {
    static const FileTree journaled = Journaled();
    return version == "journal" ? journaled : SampleSave::Of(version);
}

}  // namespace

std::vector<std::string> Fuzz::Seeds() {
    std::vector<std::string> seeds;
    for (const std::string& version : versions)
        for (const auto& [path, text] : SampleOf(version)) seeds.push_back(version + " " + path + "\n" + text);
    return seeds;
}

void Fuzz::Check(const std::string& input) {
    const size_t space = input.find(' '), lineEnd = input.find('\n');
    if (lineEnd == input.npos || space > lineEnd) return;
    const std::string version = input.substr(0, space), path = input.substr(space + 1, lineEnd - space - 1);
    if (!std::ranges::count(versions, version) || !IsPlainPath(path)) return;

    if (path == record && version != "journal") return;

    FileTree tree = SampleOf(version);
    tree[path] = input.substr(lineEnd + 1);
    MemoryFileSystem files;
    const std::string live = dataFolder + "/SaveData";
    const bool isInDataFolder = version == "vTest" || version == "journal";
    for (const auto& [name, text] : tree) files.Put((isInDataFolder ? dataFolder : live) + name, text);
    if (version != "journal") files.Put(live + "/PlayerInfo.dat", tree["/PlayerInfo.dat"]);

    SaveJSONUtility io(files, dataFolder, ManualClock{}.now);
    LoadedSave loaded = LoadStoredSave(io);
    if (!FindRecord<PurchasingSaveData>(loaded.records))
        loaded.records.push_back(std::make_shared<PurchasingSaveData>());
    // Before any save the game makes the current floor one that the save holds, by the content; without the content,
    // one that no saved floor has is dropped here.
    if (const auto list = FindRecord<FloorGroupListSaveData>(loaded.records);
        list && std::ranges::none_of(list->floorGroups, [&](const auto& group) {
            return FindById(group->floors, list->currentFloorID) != nullptr;
        }))
        list->currentFloorID.clear();
    if (loaded.recovery) Require(loaded.recovery->TryKeepAside(io), "damaged files are kept");
    const PendingSave save(v4::Format(), dataFolder, loaded.records);
    Require(loaded.journal->Write(io, save), "what was loaded can be saved");
    if (loaded.recovery) loaded.recovery->Finish(io, save);
    RequireNothingOutsideDataFolder(files);
    // The test build's files lie beside the save folder, so its first save may find the damage of an earlier one.
    if (version != "vTest") Require(!LoadStoredSave(io).recovery, "a complete save loads as sound");
}

}  // namespace Velmora
