// All access to the data folder goes through this interface, so that tests can replace it and inject failures.
// Implementations are safe to call from any thread. Failures throw `FileError`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace Velmora {

struct FileError : TracedError {
    FileError(const std::string& message, int code) : TracedError(message), code(code) {}
    /// An `errno` value.
    int code;
};

/// The folder that a path is in.
inline std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool FileExists(const std::string& path) = 0;
    virtual bool FolderExists(const std::string& path) = 0;
    /// Names, not paths, sorted.
    virtual std::vector<std::string> ListFiles(const std::string& folder) = 0;
    virtual std::vector<std::string> ListFolders(const std::string& folder) = 0;
    virtual std::string Read(const std::string& path) = 0;

    /// With its parents. Each new folder's name is on the disk when it returns: without it, a power cut would take
    /// along all that was saved into the folder.
    virtual void CreateFolder(const std::string& path) = 0;
    /// Replaces the file's contents in place and returns once they are on the disk.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    virtual void Append(const std::string& path, std::string_view bytes) = 0;
    /// Atomic, for a file or a folder; replaces a file. After a power cut the new name is there only once the folder
    /// that it is in has been synced, and the old one may be too until its own folder has.
    virtual void Move(const std::string& from, const std::string& to) = 0;
    /// Returns once the names in the folder are on the disk.
    virtual void SyncFolder(const std::string& path) = 0;
    /// A move whose new name is on the disk when it returns.
    void Rename(const std::string& from, const std::string& to) {
        Move(from, to);
        SyncFolder(FolderOf(to));
    }
    /// A file, or a folder with all in it. A missing path is no failure.
    virtual void Remove(const std::string& path) = 0;
};

/// The machine's own files.
FileSystem& NativeFileSystem();

}  // namespace Velmora
