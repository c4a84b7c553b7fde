/*
 * Builds the paths of the save tree by joining strings, without looking at the disk. The first
 * functions turn the data folder into the roots; the later ones start from such a root, from a
 * group's folder or from its Floors folder. An empty root gives a path that begins with a slash,
 * which TreeReader appends to each of its folders in turn.
 */
#include "save/save_paths.h"

#include "save/save_data.h"

namespace Velmora::SaveDataModels {
namespace {

std::string FileIn(const std::string& folder, const std::string& name) {
    return folder + "/" + name + SaveData::FILE_EXTENSION;
}

}  // namespace

std::string GetSaveFolderPath(const std::string& dataFolder) { return dataFolder + "/SaveData"; }
std::string GetBackupFolderPath(const std::string& dataFolder) { return dataFolder + "/SaveData_Backup"; }
std::string GetJournalFolderPath(const std::string& dataFolder) { return dataFolder + "/SaveData_Journal"; }
std::string GetAsideFolderPath(const std::string& dataFolder, int number) {
    // Different numbers have to give different names, as UnusedAsideFolder counts up until one is
    // free.
    return dataFolder + "/SaveData_Kept_" + std::to_string(number);
}
std::string GetGenerationsFilePath(const std::string& dataFolder) {
    // The extension is fixed here and does not follow FILE_EXTENSION.
    return GetJournalFolderPath(dataFolder) + "/Generations.json";
}

std::string GetPlayerInfoFilePath(const std::string& folderPath) { return FileIn(folderPath, "PlayerInfo"); }
std::string GetPurchasingSaveDataFilePath(const std::string& folderPath) { return FileIn(folderPath, "Purchasing"); }
std::string GetSettingsFilePath(const std::string& folderPath) { return FileIn(folderPath, "Settings"); }
std::string GetTutorialFilePath(const std::string& folderPath) { return FileIn(folderPath, "Tutorial"); }
std::string GetAdsFilePath(const std::string& folderPath) { return FileIn(folderPath, "Ads"); }
std::string GetPlayerInGameFilePath(const std::string& folderPath) { return FileIn(folderPath, "PlayerInGame"); }

std::string GetFloorGroupListFolderPath(const std::string& folderPath) {
    return folderPath + "/FloorGroupListSaveData";
}

std::string GetFloorGroupListHeaderFilePath(const std::string& folderPath) {
    // Lies beside the FloorGroups folder and not in it, apart from the groups that are listed
    // there.
    return FileIn(GetFloorGroupListFolderPath(folderPath), "FloorGroupListSaveData_Header");
}

std::string GetFloorGroupListFloorGroupsFolderPath(const std::string& folderPath) {
    return GetFloorGroupListFolderPath(folderPath) + "/FloorGroups";
}

std::string GetFloorGroupFolderPath(const std::string& folderPath, const std::string& groupID) {
    // The id goes in as it is, and "a/b" would add a level, so it has to pass IsUsableAsFileName.
    return GetFloorGroupListFloorGroupsFolderPath(folderPath) + "/" + groupID;
}

std::string GetFloorGroupHeaderFilePath(const std::string& groupFolderPath) {
    return FileIn(groupFolderPath, "FloorGroup_Header");
}

std::string GetFloorsFolderPath(const std::string& groupFolderPath) { return groupFolderPath + "/Floors"; }

std::string GetFloorFilePath(const std::string& floorsFolderPath, const std::string& floorID) {
    // TreeReader compares a file's path with this one to tell whether it is well named.
    return FileIn(floorsFolderPath, floorID);
}

bool IsUsableAsFileName(std::string_view id) {
    // The length is given because the third character is a NUL, at which a plain literal would
    // end.
    constexpr std::string_view forbidden{"/\\\0", 3};
    // The dots are refused just as whole names, so "a..b" passes.
    return !id.empty() && id != "." && id != ".." && id.find_first_of(forbidden) == std::string_view::npos;
}

}  // namespace Velmora::SaveDataModels
