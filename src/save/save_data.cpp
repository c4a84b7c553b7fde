/*
 * Keeps the records in memory and moves them to and from the disk in jobs run by SaveJSONUtility.
 * Load replaces the records, the recovery and the journal together; Save hands a job the pending
 * save along with shared pointers to the latter two. What one job notes in the journal therefore
 * guides the next, for instance whether a backup may be made. Load and ResetRecords both end in
 * CheckSaveDataCorrectness, which supplies the standard records that are absent.
 */
#include "save/save_data.h"

#include "engine/platform/background_work.h"
#include "engine/time.h"
#include "model/save/floor_save_data.h"
#include "model/save/item_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"
#include "model/save/purchasing_save_data.h"
#include "save/save_backup.h"
#include "save/save_journal.h"
#include "save/save_paths.h"
#include "save/save_recovery.h"

namespace Velmora {
namespace {

const Host& CurrentHost() { return Engine::Current().GetHost(); }

template <class... Records>
void AppendMissing(SaveDataList& list) {
    ((FindRecord<Records>(list) ? void() : list.push_back(std::make_shared<Records>())), ...);
}

/// On a full disk every file fails alike: the first failure is logged, and the others only counted.
void BackUp(SaveJSONUtility& io) {
    const size_t earlierLog = io.log.size(), earlierFailures = io.failures.size();
    SaveDataModels::RenewBackup(io);
    // With 3 entries before and 5 added by a failed renewal, 4 remain. The minimum keeps resize
    // from adding empty entries when nothing was logged.
    if (io.failures.size() > earlierFailures) io.log.resize(std::min(io.log.size(), earlierLog + 1));
}

}  // namespace

std::string SaveData::FOLDER_PATH() { return SaveDataModels::GetSaveFolderPath(CurrentHost().dataFolder); }
std::string SaveData::BACKUP_FOLDER_PATH() { return SaveDataModels::GetBackupFolderPath(CurrentHost().dataFolder); }
std::string SaveData::PLAYER_INFO_FILE_PATH() { return SaveDataModels::GetPlayerInfoFilePath(FOLDER_PATH()); }
std::string SaveData::BACKUP_PLAYER_INFO_FILE_PATH() {
    return SaveDataModels::GetPlayerInfoFilePath(BACKUP_FOLDER_PATH());
}

Task<> SaveData::Load() {
    saveDatas.clear();
    lastTimeCreateBackup = 0;
    // Shared with the job, which fills it; the members are only touched after the wait.
    const auto loaded = std::make_shared<LoadedSave>();
    co_await SaveJSONUtility::Run([loaded](SaveJSONUtility& io) {
        // Should the load itself fail, the stored files are still protected.
        loaded->recovery = std::make_shared<SaveRecovery>();
        // A renewal that stopped between its renames is finished before the stored save is read.
        SaveDataModels::MendBackup(io);
        *loaded = LoadStoredSave(io);
        // The loaded result has replaced the recovery made above, and may have none.
        if (loaded->recovery) loaded->recovery->TryKeepAside(io);
    });
    saveDatas = std::move(loaded->records);
    recovery = std::move(loaded->recovery);
    journal = std::move(loaded->journal);
    CheckSaveDataCorrectness(saveDatas);
}

void SaveData::Save() {
    const auto gameTime = static_cast<float>(Time::Elapsed());
    const bool isBackupDue = gameTime - lastTimeCreateBackup > BACKUP_INTERVAL;
    // Marked even if the job then skips the backup, so the next attempt comes an interval later.
    if (isBackupDue) lastTimeCreateBackup = gameTime;

    SaveDataModels::PendingSave save(SaveDataModels::v4::Format(), CurrentHost().dataFolder, saveDatas);
    if (!journal) journal = std::make_shared<SaveDataModels::SaveJournal>();
    // The job holds its own pointers and not `this`, so Load or ResetRecords can replace the
    // members while it waits.
    auto job = [save = std::move(save), isBackupDue, recovery = recovery, journal = journal](SaveJSONUtility& io) {
        // When this fails the job writes nothing, and the next save tries again, as the recovery
        // is still held.
        if (recovery && !recovery->TryKeepAside(io)) return;
        // Only a whole save folder is copied, and not onto a disk that has just refused a save.
        if (isBackupDue && (!recovery || recovery->isFinished) && journal->isLiveWhole && !journal->hasFailed)
            BackUp(io);
        // Stays in the shared journal, so that after a failed write the next job makes no backup.
        journal->hasFailed = !journal->Write(io, save);
        if (!journal->hasFailed && recovery) recovery->Finish(io, save);
    };
    SaveJSONUtility::Start(std::move(job), onFailedSave, onSaved);
}

void SaveData::Delete() {
    SaveDataModels::Delete();
    ResetRecords();
}

void SaveData::DeleteBackup() { SaveDataModels::DeleteBackup(); }

void SaveData::MoveAside() {
    // A save still under way could otherwise write into the folder while it is being moved.
    Engine::Get<BackgroundWork>().WaitUntilIdle(WorkLane::Files);
    Log::Guard([] {
        FileSystem& files = *CurrentHost().files;
        // The journal goes with the save, which it may complete, and first: without the save folder it would bring
        // the save back.
        const std::string journal = SaveDataModels::GetJournalFolderPath(CurrentHost().dataFolder);
        if (files.FolderExists(journal)) {
            // A journal can exist without a save folder, and the rename below needs a folder to
            // move it into.
            files.CreateFolder(FOLDER_PATH());
            // Keeps the last part of the path, with its slash: a journal at "a/b" goes to "/b"
            // below the save folder.
            files.Rename(journal, FOLDER_PATH() + journal.substr(journal.rfind('/')));
        }
        if (!files.FolderExists(FOLDER_PATH())) return;
        const std::string aside = UnusedAsideFolder(files, CurrentHost().dataFolder);
        files.Rename(FOLDER_PATH(), aside);
        Log::Warning("[SaveData] Starting afresh; the earlier save is kept in {}", aside);
    });
    ResetRecords();
}

// The next Save makes a new journal and runs without a recovery, so nothing noted about the
// earlier files carries over.
void SaveData::ResetRecords() {
    recovery = nullptr;
    journal = nullptr;
    saveDatas.clear();
    CheckSaveDataCorrectness(saveDatas);
}

void SaveData::CheckSaveDataCorrectness(SaveDataList& list) {
    AppendMissing<ItemSaveData, PurchasingSaveData, AdsSaveData, FloorGroupListSaveData, PlayerInfoSaveData,
                  PlayerInGameSaveData, SettingsSaveData, TutorialSaveData>(list);
    // Runs backwards so that erasing an entry does not shift those still to be checked. With nulls
    // at 1 and 2, index 2 goes first and 1 is still right.
    for (int index = static_cast<int>(list.size()) - 1; index >= 0; --index) {
        if (list[index]) continue;
        list.erase(list.begin() + index);
        Log::Info("REMOVED at : {}", index);
    }
}

// The path is taken by value, so the coroutine has its own copy while it waits.
Task<std::string> SaveData::GetSaveFileVersion(std::string filePath) {
    const auto version = std::make_shared<std::string>();
    co_await SaveJSONUtility::Run(
        [version, filePath](SaveJSONUtility& io) { *version = io.GetSaveFileVersion(filePath); });
    co_return *version;
}

}  // namespace Velmora
