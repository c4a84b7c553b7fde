// Writing a save, in any format. The texts are made on the main thread and the files in the background, in an order
// that leaves a folder that loads wherever the work stops. The game itself saves only in the current format.
#pragma once

#include <map>

#include "save/save_json_utility.h"

namespace Velmora {
struct FloorGroupListSaveData;
struct FloorGroupSaveData;
}  // namespace Velmora

namespace Velmora::SaveDataModels {

struct SaveGeneration;

/// The files of one save, as text that no longer depends on the records.
class PendingSave {
public:
    PendingSave(const SaveFormat& format, const std::string& dataFolder, const SaveDataList& saveDatas);

    /// True when every file is on the disk.
    bool Write(SaveJSONUtility& io) const;
    /// Hands the records that could not be converted to the failures, once for the whole save.
    void ReportConversionFailures(SaveJSONUtility& io) const;
    /// Whether the folder that a save is written into holds the only whole copy of the save before.
    enum class Copy { Only, Spare };
    /// Writes the tree into another folder, and notes each file that holds its text there. True when nothing failed
    /// on the disk. A spare copy's files are written over in place.
    bool WriteInto(SaveJSONUtility& io, const std::string& target, SaveGeneration& written,
                   Copy copy = Copy::Only) const;
    /// Whether the folder holds this save already, so that writing it would change nothing.
    bool IsHeldBy(FileSystem& disk, const std::string& target) const;
    /// Whether this is one of its files, or the folder of one of its groups.
    bool Covers(const std::string& path) const;
    /// The text of each file that can be written, by its path below the folder.
    std::map<std::string, std::string> TextsBelow() const;

private:
    struct File {
        std::string path;
        std::string text;
    };
    struct Group {
        std::string folder;
        File header;
        std::vector<File> floors;
    };

    template <class Record>
    File ToFile(const std::shared_ptr<Record>& record, std::string path, bool isTagged);
    void SaveFloorGroupList(const std::shared_ptr<FloorGroupListSaveData>& list);
    void SaveFloorGroup(const std::shared_ptr<FloorGroupSaveData>& group, const std::string& currentFloorID);
    template <class Record>
    bool CanName(const std::shared_ptr<Record>& record);
    std::string PathIn(const std::string& target, const std::string& path) const;
    void ForEachFile(const std::function<void(const File&)>& visit) const;
    std::vector<std::string> Folders() const;
    bool WriteFile(SaveJSONUtility& io, const std::string& target, const File& file, SaveGeneration& written,
                   Copy copy) const;
    void WriteGroup(SaveJSONUtility& io, const std::string& target, const Group& group, SaveGeneration& written,
                    Copy copy) const;

    const SaveFormat& format;
    std::string folder;
    File playerInfo;
    std::vector<File> files;
    std::vector<Group> groups;
    bool hasFloorTree = false;
    std::vector<TracedError> conversionFailures;
};

/// Returns before any file is written.
void Save(const SaveFormat& format, const SaveDataList& saveDatas, const SaveFailureSignal& onFailedSave);

/// These wait for the writes before them, and throw when they fail.
void Delete();
void DeleteBackup();
namespace vTest {
void DeleteSaveData();
}

}  // namespace Velmora::SaveDataModels
