#include "save/save_snapshot.h"

#include <cerrno>

namespace Velmora::SaveDataModels {
namespace {

std::string ParentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

[[noreturn]] void Refuse(const std::string& path, int code) {
    throw FileError(fmt::format("{}: {}", path, std::generic_category().message(code)), code);
}

}  // namespace

void SaveSnapshot::Put(const std::string& path, std::string bytes) {
    AddFolder(ParentOf(path));
    files[path] = std::move(bytes);
}

void SaveSnapshot::AddFolder(const std::string& path) {
    for (std::string at = path; !at.empty(); at = ParentOf(at)) folders.insert(at);
}

std::optional<std::string> SaveSnapshot::Inside(const std::string& path) const {
    if (path == folder) return "";
    if (!path.starts_with(folder + "/")) return std::nullopt;
    return path.substr(folder.size());
}

std::vector<std::string> SaveSnapshot::Below(const std::string& path, bool wantsFolders) const {
    std::vector<std::string> names;
    const auto add = [&](const std::string& entry) {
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

void SaveSnapshot::CreateFolder(const std::string& path) { Refuse(path, EROFS); }
void SaveSnapshot::Write(const std::string& path, std::string_view) { Refuse(path, EROFS); }
void SaveSnapshot::Append(const std::string& path, std::string_view) { Refuse(path, EROFS); }
void SaveSnapshot::Rename(const std::string& from, const std::string&) { Refuse(from, EROFS); }
void SaveSnapshot::Remove(const std::string& path) { Refuse(path, EROFS); }

}  // namespace Velmora::SaveDataModels
