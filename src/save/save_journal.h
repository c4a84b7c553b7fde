// Makes a save whole or nothing across all of its files. Each save is written first into the journal folder and
// committed there by one atomic record, and only then into the save folder, so a save that stops at any point leaves
// one folder whole. The load takes the newest committed generation, file by file from whichever folder holds it as
// committed; a damaged file so costs nothing while its other copy is whole. A save that stopped after its commit
// leaves the save folder behind the journal, and the next save first brings it up, as a database finishes its recovery
// before it writes anew: else it would overwrite in the journal files that the save folder lacks, before its own
// commit, and a second stop would leave the committed save in neither folder.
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
    /// Forgets the record, for a save folder that is loaded as it is while the journal is set aside.
    void SetAside(SaveJSONUtility& io);

    /// Whether the save folder holds one whole save, and so may be copied to the backup.
    bool isLiveWhole = false;
    /// Whether the last save failed.
    bool hasFailed = false;
    /// The paths below the save folder of files of the newest generation that neither folder holds whole, until a
    /// save has written them.
    std::vector<std::string> damaged;
    /// Whether the save folder holds files that the record never saw. They are not the game's own, and so must be
    /// kept aside before a save overwrites them.
    bool hasForeignFiles = false;
    /// Whether the save folder holds a whole save that the record never saw, as when the player copies one there by
    /// hand: it is loaded as it is, and the journal must be set aside before the next save.
    bool isSetAside = false;

private:
    bool Commit(SaveJSONUtility& io, const SaveGeneration& journal) const;
    /// Writes into the save folder what it lacks of the newest committed generation.
    bool BringSaveFolderUp(SaveJSONUtility& io);

    /// The newest committed generation.
    SaveGeneration committed;
    /// Its files by their path below the folder, while the save folder may lack some of them.
    std::map<std::string, std::string> committedTexts;
    /// When the record or the journal is damaged: the next save writes, even when it changes nothing.
    bool needsWrite = false;
    /// When the commit of the newest generation failed: the record on the disk may name it or the one before.
    bool isCommitUncertain = false;
    /// What the files of the save folder hold, as far as is known.
    SaveGeneration live;
};

}  // namespace Velmora::SaveDataModels
