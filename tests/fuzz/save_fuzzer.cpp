// A save in any of the five formats with one file replaced or added. The input is "<format> <path>", a line break and
// the file's bytes. Whatever is loaded from it must save to a folder that loads as sound.
#include <filesystem>

#include "fuzz/fuzz_target.h"
#include "save/sample_saves.h"
#include "save/save_recovery.h"

namespace Velmora {
namespace {

using namespace SaveDataModels;

const std::vector<std::string> versions{"v1", "v2", "v3", "v4", "vTest"};

bool IsPlainPath(const std::string& path) {
    return path.starts_with('/') && path.ends_with(".dat") && path.find('\0') == path.npos &&
           path.find(".dat/") == path.npos && std::filesystem::path(path).lexically_normal().string() == path;
}

}  // namespace

std::vector<std::string> Fuzz::Seeds() {
    std::vector<std::string> seeds;
    for (const std::string& version : versions)
        for (const auto& [path, text] : SampleSave::Of(version)) seeds.push_back(version + " " + path + "\n" + text);
    return seeds;
}

void Fuzz::Check(const std::string& input) {
    const size_t space = input.find(' '), lineEnd = input.find('\n');
    if (lineEnd == input.npos || space > lineEnd) return;
    const std::string version = input.substr(0, space), path = input.substr(space + 1, lineEnd - space - 1);
    if (!std::ranges::count(versions, version) || !IsPlainPath(path)) return;

    FileTree tree = SampleSave::Of(version);
    tree[path] = input.substr(lineEnd + 1);
    MemoryFileSystem files;
    const std::string live = dataFolder + "/SaveData";
    for (const auto& [name, text] : tree) files.Put((version == "vTest" ? dataFolder : live) + name, text);
    files.Put(live + "/PlayerInfo.dat", tree["/PlayerInfo.dat"]);

    SaveJSONUtility io(files, dataFolder, ManualClock{}.now);
    LoadedSave loaded = LoadStoredSave(io);
    if (!FindRecord<PurchasingSaveData>(loaded.records))
        loaded.records.push_back(std::make_shared<PurchasingSaveData>());
    if (loaded.recovery) Require(loaded.recovery->TryKeepAside(io), "damaged files are kept");
    const PendingSave save(v4::Format(), dataFolder, loaded.records);
    Require(save.Write(io), "what was loaded can be saved");
    if (loaded.recovery) loaded.recovery->Finish(io, save);
    RequireNothingOutsideDataFolder(files);
    // The test build's files lie beside the save folder, so its first save may find the damage of an earlier one.
    if (version != "vTest") Require(!LoadStoredSave(io).recovery, "a complete save loads as sound");
}

}  // namespace Velmora
