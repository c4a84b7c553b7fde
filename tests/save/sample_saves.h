// One small save in each format, written by hand: a group "quarry" with the floors "q01" and "q02".
#pragma once

#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"
#include "model/save/purchasing_save_data.h"
#include "support/test_store.h"

namespace Velmora::SampleSave {

inline const std::string listHeader = "/FloorGroupListSaveData/FloorGroupListSaveData_Header.dat";
inline const std::string groups = "/FloorGroupListSaveData/FloorGroups";
inline const std::string groupHeader = groups + "/quarry/FloorGroup_Header.dat";
inline const std::string floors = groups + "/quarry/Floors";
inline const std::string firstFloor = floors + "/q01.dat";
inline const std::string secondFloor = floors + "/q02.dat";

FileTree Of(const std::string& version);
/// Puts it where that format is looked for.
void Install(TestStore& game, const std::string& version);

/// The tree with a text, which must occur, replaced throughout one file.
FileTree Edited(FileTree tree, const std::string& path, const std::string& from, const std::string& to);

}  // namespace Velmora::SampleSave
