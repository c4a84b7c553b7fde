// Makes a save whole or nothing across all of its files. Each save is written first into the journal folder and
// committed there by one atomic record, and only then into the save folder, so a save that stops at any point leaves
// one folder whole. The load takes the newest committed generation, file by file from whichever folder holds it as
// committed; a damaged file so costs nothing while its other copy is whole.
#pragma once

#include "save/save_generation.h"
#include "save/save_snapshot.h"
#include "save/save_writer.h"

namespace Velmora::SaveDataModels {

/// Belongs to the background thread.
class SaveJournal {
public:
    /// True when every file is on the disk. A save that changes nothing writes nothing.
    bool Write(SaveJSONUtility& io, const PendingSave& save);

    /// The save folder as the newest committed generation has it, or null when there is no record, so that the save
    /// folder is read as it is. Reads every file of the save folder, and logs what is damaged.
    std::shared_ptr<SaveSnapshot> Assemble(SaveJSONUtility& io);

    /// Whether the save folder holds one whole save, and so may be copied to the backup.
    bool isLiveWhole = false;
    /// Whether the last save failed.
    bool hasFailed = false;
    /// The paths below the save folder of files of the newest generation that neither folder holds whole.
    std::vector<std::string> damaged;

private:
    bool Commit(SaveJSONUtility& io, const SaveGeneration& journal) const;

    /// Of the last commit.
    int64_t generation = 0;
    /// When the record or the journal is damaged: the next save writes, even when it changes nothing.
    bool needsWrite = false;
    /// What the files of the save folder hold, as far as is known.
    SaveGeneration live;
};

}  // namespace Velmora::SaveDataModels
