/*
 * Runs save jobs on the background file lane and does their file work: writing by replacement,
 * loading records through FromJson, copying trees and moving obstacles out of the way. Queue gives
 * a job a SaveJSONUtility of its own; Try turns what the job throws into entries of `failures`,
 * and afterwards the log is written out and the follow-up callback sees the result. Replace and
 * CreateFolder answer a FileError by clearing the path and trying once more.
 */
#include "save/save_json_utility.h"

#include "engine/platform/background_work.h"
#include "engine/platform/replace_file.h"
#include "engine/time.h"
#include "save/save_json.h"
#include "save/save_paths.h"

namespace Velmora {
namespace {

void Queue(std::function<void(SaveJSONUtility&)> job, std::function<void(const SaveJSONUtility&)> then) {
    const Host& host = Engine::Current().GetHost();
    // Host and clock are read here, before the job is handed over. Both callbacks share ownership
    // of io, so it lives until the second has run.
    const auto io = std::make_shared<SaveJSONUtility>(*host.files, host.dataFolder, Time::Now());
    Engine::Get<BackgroundWork>().Run(
        WorkLane::Files, [io, job = std::move(job)] { io->Try([&] { job(*io); }); },
        [io, then = std::move(then)] {
            for (const auto& [type, message] : io->log) Log::Write(type, message);
            then(*io);
        });
}

}  // namespace

void SaveJSONUtility::Start(std::function<void(SaveJSONUtility&)> job, const SaveFailureSignal& onFailedSave,
                            const Signal<void()>& onWhole) {
    Queue(std::move(job), [onFailedSave, onWhole](const SaveJSONUtility& io) {
        for (const TracedError& failure : io.failures) onFailedSave(failure);
        if (io.failures.empty()) onWhole();
    });
}

Task<> SaveJSONUtility::Run(std::function<void(SaveJSONUtility&)> job) {
    const auto isDone = std::make_shared<bool>(false);
    // The flag is set whether or not the job failed, and io's failures go no further: a job run
    // this way has to pass its outcome out through what it captures.
    Queue(std::move(job), [isDone](const SaveJSONUtility&) { *isDone = true; });
    co_await WaitUntil([isDone] { return *isDone; });
}

bool SaveJSONUtility::Try(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const TracedError& failure) {
        // Kept as it is, while the branch below keeps just the message of other exceptions.
        failures.push_back(failure);
    } catch (const std::exception& failure) {
        failures.emplace_back(failure.what());
    }
    return false;
}

void SaveJSONUtility::Replace(const std::string& filePath, const std::string& text) {
    // Outside both save trees, where a leftover can be neither loaded nor backed up.
    const std::string temporary = dataFolder + "/SaveData.tmp";
    // The replacing removes whatever is left at the temporary path, which must not be a folder of someone else's.
    if (files.FolderExists(temporary)) SetAsideWhatIsInTheWay(temporary, false);
    try {
        ReplaceFile(files, filePath, text, temporary);
    } catch (const FileError&) {
        // Either path may have caused the error, so both are cleared; the variable lets the second
        // call run even after the first has succeeded. If nothing was moved a retry has no better
        // chance, and the first error goes on to the caller.
        const bool hasCleared = SetAsideWhatIsInTheWay(filePath, false);
        if (!SetAsideWhatIsInTheWay(temporary, false) && !hasCleared) throw;
        ReplaceFile(files, filePath, text, temporary);
    }
}

void SaveJSONUtility::CreateFolder(const std::string& path) {
    try {
        files.CreateFolder(path);
    } catch (const FileError&) {
        if (!SetAsideWhatIsInTheWay(path, true)) throw;
        files.CreateFolder(path);
    }
}

bool SaveJSONUtility::SetAsideWhatIsInTheWay(const std::string& path, bool isFolder) {
    if (!path.starts_with(dataFolder + "/")) return false;
    try {
        std::string inTheWay;
        // Tests the folders above the last name from the top down. With the data folder /data, the
        // path /data/SaveData/Floors/7 has /data/SaveData tested, then /data/SaveData/Floors, up
        // to the first that is a file. The last name is left to the next step, where `isFolder`
        // decides what does not belong.
        for (size_t end = path.find('/', dataFolder.size() + 1); end != std::string::npos && inTheWay.empty();
             end = path.find('/', end + 1))
            if (files.FileExists(path.substr(0, end))) inTheWay = path.substr(0, end);
        if (inTheWay.empty() && (isFolder ? files.FileExists(path) : files.FolderExists(path))) inTheWay = path;
        if (inTheWay.empty()) return false;
        const std::string aside = UnusedAsideFolder(files, dataFolder);
        files.CreateFolder(aside);
        // The last name is kept: /data/SaveData becomes /data/SaveData_Kept_1/SaveData when number
        // 1 is free.
        files.Rename(inTheWay, aside + inTheWay.substr(inTheWay.rfind('/')));
        log.emplace_back(LogType::Warning,
                         fmt::format("[SaveData] {} stood where the save belongs; it is kept in {}", inTheWay, aside));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::string UnusedAsideFolder(FileSystem& files, const std::string& dataFolder) {
    // A file of that name rules it out as much as a folder does. Nothing is created here, so a
    // second call gives the same name until the caller makes the folder.
    for (int number = 1;; ++number) {
        std::string folder = SaveDataModels::GetAsideFolderPath(dataFolder, number);
        if (!files.FolderExists(folder) && !files.FileExists(folder)) return folder;
    }
}

bool SaveJSONUtility::TrySaveToFile(const std::string& text, const std::string& filePath) {
    return Try([&] { Replace(filePath, text); });
}

bool SaveJSONUtility::TryOverwriteFile(const std::string& text, const std::string& filePath) {
    return Try([&] {
        try {
            if (!files.FileExists(filePath)) return Replace(filePath, text);
            // Equal text is left alone, which spares the write.
            if (files.Read(filePath) != text) files.Write(filePath, text);
        } catch (const FileError&) {
            // A file that cannot be read or written in place may still be replaced, or what is in the way set aside.
            // What failed may have left these very bytes in place without their reaching the disk, which the
            // replacing would take for done: the spare copy goes first.
            if (files.FileExists(filePath)) files.Remove(filePath);
            Replace(filePath, text);
        }
    });
}

bool SaveJSONUtility::LoadInto(Field record, const std::string& filePath, const SaveDataModels::SaveFormat& format) {
    try {
        const std::string text = files.FileExists(filePath) ? files.Read(filePath) : "";
        if (text.empty()) return false;
        SaveDataModels::FromJson(text, record, format, now);
        return true;
    } catch (const std::exception& failure) {
        // Goes to the log and not to `failures`, so a broken file does not by itself make the job
        // count as failed.
        log.emplace_back(LogType::Error, fmt::format("[SaveJSONUtility] Cannot read {}: {}", filePath, failure.what()));
        return false;
    }
}

std::string SaveJSONUtility::GetSaveFileVersion(const std::string& filePath) {
    try {
        return files.FileExists(filePath) ? SaveDataModels::GetVersion(files.Read(filePath)) : "";
    } catch (const FileError&) {
        return "";
    }
}

void SaveJSONUtility::CopyFile(const std::string& source, const std::string& destination, Unreadable unreadable) {
    std::string text;
    try {
        text = files.Read(source);
    } catch (const FileError&) {
        if (unreadable == Unreadable::Fail) throw;
        // Moves the bytes unread, so the source folder loses the file. Replace stands outside the
        // try, so a failed write does not lead here.
        return files.Rename(source, destination);
    }
    Replace(destination, text);
}

bool SaveJSONUtility::CopyFolder(const std::string& source, const std::string& destination, Unreadable unreadable) {
    // `failures` belongs to the whole job, so success means that the count has not grown: 2 before
    // and 2 after is true.
    const size_t earlierFailures = failures.size();
    Try([&] {
        if (!files.FolderExists(source)) return;
        CreateFolder(destination);
        for (const std::string& name : files.ListFiles(source)) {
            const std::string path = source + "/" + name;
            if (!Try([&] { CopyFile(path, destination + "/" + name, unreadable); }))
                log.emplace_back(LogType::Error, "Error copying file " + path + ": " + failures.back().what());
        }
        for (const std::string& name : files.ListFolders(source)) {
            const std::string path = source + "/" + name;
            const std::string target = destination + "/" + name;
            // A destination inside its source would be copied into itself without end: from /a to
            // /a/b, the folder b would go to /a/b/b, that to /a/b/b/b, and so on. Skipping adds no
            // failure, so the result can still be true.
            if (target.starts_with(path + "/"))
                log.emplace_back(LogType::Warning, "Skipping recursive path: " + path);
            else
                CopyFolder(path, target, unreadable);
        }
    });
    return failures.size() == earlierFailures;
}

bool SaveJSONUtility::HoldsFiles(const std::string& folder) {
    try {
        if (!files.FolderExists(folder)) return false;
        if (!files.ListFiles(folder).empty()) return true;
        for (const std::string& name : files.ListFolders(folder))
            if (HoldsFiles(folder + "/" + name)) return true;
        return false;
    } catch (const FileError&) {
        // Inner calls end here too, so one unlistable folder deep down makes the whole answer
        // true.
        return true;
    }
}

}  // namespace Velmora
