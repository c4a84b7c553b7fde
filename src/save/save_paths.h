// Where each file lies in a save tree. Every format has the same tree, and so has the backup.
#pragma once

#include <string>

namespace Velmora::SaveDataModels {

std::string GetSaveFolderPath(const std::string& dataFolder);
std::string GetBackupFolderPath(const std::string& dataFolder);
/// A second copy of the save, written before the save folder, with the record of what both hold.
std::string GetJournalFolderPath(const std::string& dataFolder);
std::string GetGenerationsFilePath(const std::string& dataFolder);
/// Of the folders, counted from 1, where the game keeps what it will not overwrite, and never deletes.
std::string GetAsideFolderPath(const std::string& dataFolder, int number);

std::string GetPlayerInfoFilePath(const std::string& folderPath);
std::string GetPurchasingSaveDataFilePath(const std::string& folderPath);
std::string GetSettingsFilePath(const std::string& folderPath);
std::string GetTutorialFilePath(const std::string& folderPath);
std::string GetAdsFilePath(const std::string& folderPath);
std::string GetPlayerInGameFilePath(const std::string& folderPath);
std::string GetFloorGroupListFolderPath(const std::string& folderPath);
std::string GetFloorGroupListHeaderFilePath(const std::string& folderPath);
std::string GetFloorGroupListFloorGroupsFolderPath(const std::string& folderPath);
std::string GetFloorGroupFolderPath(const std::string& folderPath, const std::string& groupID);
std::string GetFloorGroupHeaderFilePath(const std::string& groupFolderPath);
std::string GetFloorsFolderPath(const std::string& groupFolderPath);
std::string GetFloorFilePath(const std::string& floorsFolderPath, const std::string& floorID);

/// Ids come from stored files too, so one that could lead out of its folder never becomes a path.
bool IsUsableAsFileName(std::string_view id);

}  // namespace Velmora::SaveDataModels
