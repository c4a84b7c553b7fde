// The file layer under every save format. One of these serves one job on the background thread, where nothing may be
// logged or raised, so it collects what went wrong for the main thread to tell.
#pragma once

#include <functional>

#include "engine/platform/file_system.h"
#include "save/save_data.h"
#include "save/save_format.h"

namespace Velmora {

class SaveJSONUtility {
public:
    /// `now` is what a stamp of the year 0 stands for.
    SaveJSONUtility(FileSystem& files, std::string dataFolder, DateTime now)
        : files(files), dataFolder(std::move(dataFolder)), now(now) {}

    /// Queues a job behind those before it. Its failures reach the handlers that `onFailedSave` has now, and a job
    /// without any failure those of `onWhole`.
    static void Start(std::function<void(SaveJSONUtility&)> job, const SaveFailureSignal& onFailedSave = {},
                      const Signal<void()>& onWhole = {});
    /// Ends on the main thread once the job is done.
    static Task<> Run(std::function<void(SaveJSONUtility&)> job);

    /// Runs a step and notes what it throws as a failure.
    bool Try(const std::function<void()>& step);

    /// The file ends wholly old or wholly new.
    bool TrySaveToFile(const std::string& text, const std::string& filePath);
    /// For a file of which another whole copy is on the disk: one that is there already is written over in place,
    /// which spares the rename and the sync of its folder, and a stop half way leaves it damaged. A new one is saved
    /// as above, so that its name reaches the disk.
    bool TryOverwriteFile(const std::string& text, const std::string& filePath);

    /// Null for a file that is missing or empty, and, with an error for the log, for one that cannot be used.
    template <class Record>
    std::shared_ptr<Record> LoadFromFile(const std::string& filePath, const SaveDataModels::SaveFormat& format) {
        auto record = std::make_shared<Record>();
        return LoadInto(FieldOf(*record), filePath, format) ? record : nullptr;
    }
    /// Empty when the file is missing or unreadable.
    std::string GetSaveFileVersion(const std::string& filePath);

    enum class Unreadable { Fail, Move };
    /// Overwrites files of the same name and leaves the others. It goes on past failures, and is true without any.
    bool CopyFolder(const std::string& source, const std::string& destination,
                    Unreadable unreadable = Unreadable::Fail);

    /// Whether a file lies anywhere below. A folder that cannot be listed may hold some.
    bool HoldsFiles(const std::string& folder);
    /// With the folders above it. Throws when it cannot.
    void CreateFolder(const std::string& path);
    /// A file where a folder of the path belongs, or what stands where the path itself belongs (a file for a folder,
    /// a folder for a file), would fail every later save: it is moved into a new aside folder. False when nothing was
    /// in the way, or it could not be moved.
    bool SetAsideWhatIsInTheWay(const std::string& path, bool isFolder);

    FileSystem& files;
    const std::string dataFolder;
    const DateTime now;

    std::vector<TracedError> failures;
    std::vector<std::pair<LogType, std::string>> log;

private:
    bool LoadInto(Field record, const std::string& filePath, const SaveDataModels::SaveFormat& format);
    void CopyFile(const std::string& source, const std::string& destination, Unreadable unreadable);
    void Replace(const std::string& filePath, const std::string& text);
};

/// A new name beside the save folder, for what the game keeps and never deletes.
std::string UnusedAsideFolder(FileSystem& files, const std::string& dataFolder);

}  // namespace Velmora
