// Reading a save tree, in any format. Reading changes no file, needs no engine and survives whatever the files hold.
// Groups and floors come sorted by name.
#pragma once

#include <optional>

#include "save/save_json_utility.h"

namespace Velmora::SaveDataModels {

struct SaveFolder {
    std::string path;
    const SaveFormat* format;
};

/// The strict load: nothing as soon as a file is missing or unreadable.
std::optional<SaveDataList> TryLoad(SaveJSONUtility& io, const SaveFolder& folder);

/// The lenient load: each file from the first folder that has it readable, or else a default record. A group whose
/// header or floors folder is nowhere is dropped.
SaveDataList Load(SaveJSONUtility& io, const std::vector<SaveFolder>& folders);

/// The paths of the floor files and group folders that fail the strict load.
std::vector<std::string> FindDamagedFloors(const SaveJSONUtility& io, const SaveFolder& folder);

namespace vTest {
/// Lenient, from the data folder itself.
SaveDataList Load(SaveJSONUtility& io);
}  // namespace vTest

}  // namespace Velmora::SaveDataModels
