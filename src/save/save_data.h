// The one owner of the save records for the whole run. It loads them at boot from whichever format is on the disk,
// saves them in the current one, and keeps a backup. All file work is done in order, off the main thread.
#pragma once

#include "base/log.h"
#include "base/signal.h"
#include "base/task.h"
#include "engine/assets/asset.h"
#include "model/save/save_record.h"

namespace Velmora {

struct SaveRecovery;
namespace SaveDataModels {
class SaveJournal;
}

using SaveFailureSignal = Signal<void(const TracedError&)>;

class SaveData : public Asset, public ISaveData {
public:
    static constexpr const char* TARGET_VERSION = "v4";
    static constexpr const char* FILE_EXTENSION = ".dat";
    /// Seconds of game time.
    static constexpr float BACKUP_INTERVAL = 180;

    static std::string FOLDER_PATH();
    static std::string BACKUP_FOLDER_PATH();
    static std::string PLAYER_INFO_FILE_PATH();
    static std::string BACKUP_PLAYER_INFO_FILE_PATH();

    SaveDataList saveDatas;
    /// Hears of every failure of a save, on the main thread.
    SaveFailureSignal onFailedSave;
    /// Hears of each save that ended with every file on the disk, on the main thread.
    Signal<void()> onSaved;

    /// Null when there is none. `Delete` replaces every record, so whatever outlives the scene asks anew at each use.
    template <class T>
    auto GetSaveData() {
        if constexpr (std::is_same_v<T, SaveData>)
            return Ref<SaveData>(this);
        else
            return FindRecord<T>(saveDatas);
    }

    /// Ends with a record of every type, whatever the disk holds.
    Task<> Load();
    /// Returns before any file is written, and never throws.
    void Save();
    /// Deletes the save folder and starts from default records. The backup stays.
    void Delete();
    void DeleteBackup();
    /// As `Delete`, but an existing save folder is kept under another name, which is logged, and so is the backup.
    /// Never throws: a folder that cannot be moved stays where it is, and the save stays with a backup that does.
    void MoveAside();

    /// Appends a default record of each missing type and drops null entries.
    static void CheckSaveDataCorrectness(SaveDataList& list);
    /// Empty when the file is missing or unreadable.
    static Task<std::string> GetSaveFileVersion(std::string filePath);

private:
    void ResetRecords();

    float lastTimeCreateBackup = 0;
    /// Set when the load met files that it could not use.
    std::shared_ptr<SaveRecovery> recovery;
    std::shared_ptr<SaveDataModels::SaveJournal> journal;
};

}  // namespace Velmora
