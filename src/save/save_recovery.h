// What is loaded from a data folder in any state, and what is owed to files that could not be used or that the game
// did not write: nothing overwrites them before they are copied aside, and the damaged ones never reach the backup.
#pragma once

#include "save/save_json_utility.h"
#include "save/save_writer.h"

namespace Velmora {

namespace SaveDataModels {
class SaveJournal;
}

/// Belongs to the background thread.
struct SaveRecovery {
    /// Until this is true, nothing may be written to the save folder.
    bool TryKeepAside(SaveJSONUtility& io);
    /// After a complete save: removes the damage that it did not overwrite, which would fail every later load and so
    /// throw the player back to the backup at every launch.
    void Finish(SaveJSONUtility& io, const SaveDataModels::PendingSave& save);

    std::vector<std::string> damagedFloors;
    std::string asideFolder;
    bool isKeptAside = false;
    /// The journal is moved into the aside folder too.
    bool setsJournalAside = false;
    bool isFinished = false;
};

struct LoadedSave {
    /// May lack any record.
    SaveDataList records;
    /// Null when the save folder was sound, or absent.
    std::shared_ptr<SaveRecovery> recovery;
    std::shared_ptr<SaveDataModels::SaveJournal> journal;
};

/// The newest whole generation of the save when the journal has one, with each file that cannot be used taken from
/// the backup. Without a journal, or with a save folder of whole files that it never saw, the save folder when it is
/// sound; otherwise the backup, completed from what can be read of the save folder. Changes no file.
LoadedSave LoadStoredSave(SaveJSONUtility& io);

}  // namespace Velmora
