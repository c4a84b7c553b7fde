/*
 * Holds a folder tree in memory and answers file system calls for it. ReadFolder fills it from the
 * disk through CopyTree. From then on each query asks Inside for the path below the folder: a path
 * that has one is answered from the files and folders held here, and one that has none goes to the
 * disk. Put and AddFolder note each parent folder as well, which the listings depend on.
 */
#include "save/save_snapshot.h"

#include <cerrno>

namespace Velmora::SaveDataModels {
namespace {

// Cuts at the last slash: "/a/b" gives "/a", and "/a" gives "". A path with no slash comes back
// whole, so AddFolder needs a leading slash for its loop to reach the empty path and end.
std::string ParentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

[[noreturn]] void Refuse(const std::string& path, int code) {
    throw FileError(fmt::format("{}: {}", path, std::generic_category().message(code)), code);
}

/// Every readable file below a folder, by its path below it, and every folder, empty ones too.
void CopyTree(FileSystem& files, const std::string& top, const std::string& below, SaveSnapshot& into) {
    // Each level catches its own errors, so a subfolder that cannot be listed costs only itself
    // and not its siblings.
    try {
        if (!files.FolderExists(top + below)) return;
        into.AddFolder(below);
        for (const std::string& name : files.ListFiles(top + below))
            if (auto bytes = ReadIfAny(files, top + below + "/" + name))
                into.Put(below + "/" + name, std::move(*bytes));
        for (const std::string& name : files.ListFolders(top + below)) CopyTree(files, top, below + "/" + name, into);
    } catch (const FileError&) {
        // What cannot be listed is read as missing, as the readers would.
    }
}

}  // namespace

std::optional<std::string> ReadIfAny(FileSystem& files, const std::string& path) {
    try {
        if (files.FileExists(path)) return files.Read(path);
    } catch (const FileError&) {
        // Unreadable counts as missing: another copy may serve.
    }
    return std::nullopt;
}

// Never null: a missing folder gives a snapshot without files. The snapshot refers to the given
// file system, which must outlive it.
std::shared_ptr<SaveSnapshot> ReadFolder(FileSystem& files, const std::string& folder) {
    const auto snapshot = std::make_shared<SaveSnapshot>(files, folder);
    CopyTree(files, folder, "", *snapshot);
    return snapshot;
}

void SaveSnapshot::Put(const std::string& path, std::string bytes) {
    AddFolder(ParentOf(path));
    files[path] = std::move(bytes);
}

void SaveSnapshot::AddFolder(const std::string& path) {
    for (std::string at = path; !at.empty(); at = ParentOf(at)) folders.insert(at);
}

std::optional<std::string> SaveSnapshot::Inside(const std::string& path) const {
    if (path == folder) return "";
    // The added slash keeps siblings out: with the folder "/data/Save", "/data/Save/x" gives "/x",
    // but "/data/Save2/x" gives nothing.
    if (!path.starts_with(folder + "/")) return std::nullopt;
    return path.substr(folder.size());
}

std::vector<std::string> SaveSnapshot::Below(const std::string& path, bool wantsFolders) const {
    std::vector<std::string> names;
    const auto add = [&](const std::string& entry) {
        // Takes direct children only. The empty entry is its own parent and has to be left out, or
        // the cut past its end would throw.
        if (!entry.empty() && ParentOf(entry) == path) names.push_back(entry.substr(path.size() + 1));
    };
    if (wantsFolders)
        std::ranges::for_each(folders, add);
    else
        for (const auto& [entry, bytes] : files) add(entry);
    return names;
}

bool SaveSnapshot::FileExists(const std::string& path) {
    const auto inside = Inside(path);
    return inside ? files.contains(*inside) : disk.FileExists(path);
}

bool SaveSnapshot::FolderExists(const std::string& path) {
    const auto inside = Inside(path);
    return inside ? folders.contains(*inside) : disk.FolderExists(path);
}

std::vector<std::string> SaveSnapshot::ListFiles(const std::string& path) {
    const auto inside = Inside(path);
    if (!inside) return disk.ListFiles(path);
    // A missing folder throws, so that it is not mistaken for an empty one.
    if (!folders.contains(*inside)) Refuse(path, ENOENT);
    return Below(*inside, false);
}

std::vector<std::string> SaveSnapshot::ListFolders(const std::string& path) {
    const auto inside = Inside(path);
    if (!inside) return disk.ListFolders(path);
    if (!folders.contains(*inside)) Refuse(path, ENOENT);
    return Below(*inside, true);
}

std::string SaveSnapshot::Read(const std::string& path) {
    const auto inside = Inside(path);
    if (!inside) return disk.Read(path);
    const auto found = files.find(*inside);
    if (found == files.end()) Refuse(path, ENOENT);
    return found->second;
}

// These refuse paths outside the folder too, although reads of such paths do reach the disk.
void SaveSnapshot::CreateFolder(const std::string& path) { Refuse(path, EROFS); }
void SaveSnapshot::Write(const std::string& path, std::string_view) { Refuse(path, EROFS); }
void SaveSnapshot::Append(const std::string& path, std::string_view) { Refuse(path, EROFS); }
void SaveSnapshot::Move(const std::string& from, const std::string&) { Refuse(from, EROFS); }
void SaveSnapshot::SyncFolder(const std::string& path) { Refuse(path, EROFS); }
void SaveSnapshot::Remove(const std::string& path) { Refuse(path, EROFS); }

}  // namespace Velmora::SaveDataModels
