/*
 * Keeps two pictures of the same files. The entries, by full path, are what the game sees now; the
 * durable names and synced bytes, by node, are what a power cut would leave. The overridden
 * operations take the mutex, count towards an injected fault and work on the entries, while writes
 * and syncs also carry changes into the durable picture. CutPower throws the entries away and
 * builds them again from that picture. Paths start with a slash, and the root is the empty string,
 * which has no entry of its own.
 */
#include "support/memory_file_system.h"

#include <cerrno>
#include <system_error>

namespace Velmora {
namespace {

[[noreturn]] void Fail(const std::string& path, int code) {
    throw FileError(path + ": " + std::generic_category().message(code), code);
}

// "/a/b" gives "/a", and "/a" gives "", the root, where the loops that climb upwards stop.
std::string ParentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string::npos ? 0 : slash);
}

// The added slash keeps "/ab" from counting as below "/a".
bool IsAtOrBelow(const std::string& path, const std::string& top) { return path == top || path.starts_with(top + "/"); }

}  // namespace

void MemoryFileSystem::Inject(Fault injected, int afterOperations) {
    const std::lock_guard lock(mutex);
    fault = injected;
    operationsLeft = afterOperations;
}

void MemoryFileSystem::Heal() {
    const std::lock_guard lock(mutex);
    fault.reset();
}

bool MemoryFileSystem::HasStruck() const {
    const std::lock_guard lock(mutex);
    // Healing leaves the count alone, so this still tells of a strike afterwards.
    return operationsLeft < 0;
}

int MemoryFileSystem::NextFault(bool needsRoom) {
    // With 2 operations to spare the count goes to 1, to 0 and then to -1, so two pass and the
    // third is struck.
    if (!fault || --operationsLeft >= 0) return 0;
    if (fault == Fault::FullDisk) return needsRoom ? ENOSPC : 0;
    // Forgetting the fault is what limits it to one operation; the other kinds stay until healed.
    if (fault == Fault::Error) fault.reset();
    return EIO;
}

// Hands the held lock to the caller, which must keep it for the whole operation. Meant for
// operations that need no room on the disk.
std::unique_lock<std::mutex> MemoryFileSystem::Begin(const std::string& path) {
    std::unique_lock lock(mutex);
    if (const int code = NextFault(false)) Fail(path, code);
    return lock;
}

bool MemoryFileSystem::Has(const std::string& path, bool asFolder) const {
    const auto found = entries.find(path);
    return found != entries.end() && found->second.isFolder == asFolder;
}

MemoryFileSystem::Entry& MemoryFileSystem::Create(const std::string& path, bool isFolder) {
    Entry& entry = entries[path];
    // Node 0 marks an entry that the line above has just made. An existing one of the same kind
    // keeps its node and bytes, so rewriting a file does not make it another file.
    if (entry.node == 0 || entry.isFolder != isFolder) entry = {isFolder, "", nextNode++};
    return entry;
}

void MemoryFileSystem::AddFolders(const std::string& path) {
    for (std::string folder = path; !folder.empty(); folder = ParentOf(folder)) {
        if (Has(folder, false)) Fail(folder, ENOTDIR);
        if (!Has(folder, true)) Create(folder, true);
    }
}

// Records only the names directly in this folder, neither the bytes of its files nor what its
// subfolders hold. Names that have gone since the last sync drop out here.
void MemoryFileSystem::Sync(const std::string& folder) {
    auto& names = durableNames[folder.empty() ? 0 : entries.at(folder).node];
    names.clear();
    for (const auto& [path, entry] : entries)
        if (ParentOf(path) == folder) names[path.substr(folder.size() + 1)] = {entry.isFolder, entry.node};
}

void MemoryFileSystem::Put(const std::string& path, std::string bytes) {
    const std::lock_guard lock(mutex);
    AddFolders(ParentOf(path));
    Entry& entry = Create(path, false);
    entry.bytes = std::move(bytes);
    syncedBytes[entry.node] = entry.bytes;
    // As a file that was there before the game started: on the disk, with all its folders.
    for (std::string folder = path; !folder.empty();) Sync(folder = ParentOf(folder));
}

void MemoryFileSystem::CutPower() {
    const std::lock_guard lock(mutex);
    entries.clear();
    Restore(0, "");
}

// Follows nodes rather than paths. If a file was moved from one folder to another and only the new
// one was synced, it comes back in both. A file whose bytes were never synced comes back empty.
void MemoryFileSystem::Restore(uint64_t folder, const std::string& path) {
    for (const auto& [name, durable] : durableNames[folder]) {
        const std::string below = path + "/" + name;
        entries[below] = {durable.isFolder, durable.isFolder ? "" : syncedBytes[durable.node], durable.node};
        if (durable.isFolder) Restore(durable.node, below);
    }
}

std::map<std::string, std::string> MemoryFileSystem::Tree(const std::string& folder) const {
    const std::lock_guard lock(mutex);
    std::map<std::string, std::string> tree;
    for (const auto& [path, entry] : entries)
        if (!entry.isFolder && IsAtOrBelow(path, folder)) tree[path.substr(folder.size())] = entry.bytes;
    return tree;
}

bool MemoryFileSystem::FileExists(const std::string& path) {
    const auto lock = Begin(path);
    return Has(path, false);
}

bool MemoryFileSystem::FolderExists(const std::string& path) {
    const auto lock = Begin(path);
    return Has(path, true);
}

std::vector<std::string> MemoryFileSystem::List(const std::string& folder, bool wantsFolders) {
    const auto lock = Begin(folder);
    if (!Has(folder, true)) Fail(folder, ENOENT);
    std::vector<std::string> names;
    for (const auto& [path, entry] : entries)
        if (entry.isFolder == wantsFolders && ParentOf(path) == folder) names.push_back(path.substr(folder.size() + 1));
    return names;
}

std::vector<std::string> MemoryFileSystem::ListFiles(const std::string& folder) { return List(folder, false); }
std::vector<std::string> MemoryFileSystem::ListFolders(const std::string& folder) { return List(folder, true); }

std::string MemoryFileSystem::Read(const std::string& path) {
    const auto lock = Begin(path);
    if (!Has(path, false)) Fail(path, ENOENT);
    if (unreadable.contains(path)) Fail(path, EIO);
    return entries[path].bytes;
}

void MemoryFileSystem::CreateFolder(const std::string& path) {
    const std::lock_guard lock(mutex);
    // A folder that is already there needs no room, so a full disk does not fail it.
    if (const int code = NextFault(!Has(path, true))) Fail(path, code);
    // Noted before they are made, as afterwards the new ones could not be told from the old.
    // Syncing the parent of each puts their names on the disk.
    std::vector<std::string> created;
    for (std::string folder = path; !folder.empty() && !Has(folder, true); folder = ParentOf(folder))
        created.push_back(folder);
    AddFolders(path);
    for (const std::string& folder : created) Sync(ParentOf(folder));
}

void MemoryFileSystem::Store(const std::string& path, std::string_view bytes, bool appends) {
    const std::lock_guard lock(mutex);
    const int code = NextFault(true);
    // Below -1 the strike came with an earlier operation, so this write leaves no trace. At
    // exactly -1 this is the write that was cut short, and it goes on to leave its half.
    if (fault == Fault::StopDead && operationsLeft < -1) Fail(path, code);
    if (!Has(ParentOf(path), true)) Fail(path, code ? code : ENOENT);
    if (Has(path, true)) Fail(path, EISDIR);
    Entry& entry = Create(path, false);
    std::string& stored = entry.bytes;
    // The old content goes before the new arrives, so a struck write loses both: of 7 new bytes, 3
    // remain.
    if (!appends) stored.clear();
    stored += code ? bytes.substr(0, bytes.size() / 2) : bytes;
    // A write returns once its bytes are on the disk; an append does not wait for them.
    if (!appends) syncedBytes[entry.node] = stored;
    if (code) Fail(path, code);
    // Counts appends as well, but no write that failed.
    ++writeCount;
}

void MemoryFileSystem::Write(const std::string& path, std::string_view bytes) { Store(path, bytes, false); }
void MemoryFileSystem::Append(const std::string& path, std::string_view bytes) { Store(path, bytes, true); }

void MemoryFileSystem::Move(const std::string& from, const std::string& to) {
    const auto lock = Begin(from);
    if (!entries.contains(from) || !Has(ParentOf(to), true)) Fail(from, ENOENT);
    if (Has(to, true)) Fail(to, EISDIR);
    // The new paths are gathered first, because the map cannot be changed while it is walked.
    // Nodes move along, and a file already at the target is replaced.
    std::map<std::string, Entry> moved;
    for (const auto& [path, entry] : entries)
        if (IsAtOrBelow(path, from)) moved[to + path.substr(from.size())] = entry;
    std::erase_if(entries, [&](const auto& entry) { return IsAtOrBelow(entry.first, from); });
    for (auto& [path, entry] : moved) entries[path] = std::move(entry);
    if (unreadable.erase(from)) unreadable.insert(to);
}

void MemoryFileSystem::SyncFolder(const std::string& path) {
    const auto lock = Begin(path);
    const std::string folder = path == "/" ? "" : path;
    if (!folder.empty() && !Has(folder, true)) Fail(path, ENOENT);
    if (unsyncable.contains(path)) Fail(path, EIO);
    Sync(folder);
}

void MemoryFileSystem::Remove(const std::string& path) {
    const auto lock = Begin(path);
    // Removing a path that does not exist is no error. The durable names stay, so a power cut
    // brings the path back unless its parent was synced.
    std::erase_if(entries, [&](const auto& entry) { return IsAtOrBelow(entry.first, path); });
}

}  // namespace Velmora
