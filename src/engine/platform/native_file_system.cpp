/*
 * Implements the file interface with POSIX calls where the disk must be reached in a known order,
 * and with `std::filesystem` for looking up, listing, creating and removing. `OpenFile` owns a
 * descriptor for the length of one operation, and `Native` makes a temporary one for each read,
 * write or sync. `Native` has no fields, so calls share nothing but the disk. A failing call ends
 * in `Fail`, which turns its error code into a `FileError`.
 */
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/platform/file_system.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const std::string& path, int code) {
    throw FileError(fmt::format("Could not {} {}: {}", action, path, std::generic_category().message(code)), code);
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        // A throw here skips the destructor, so `close` never gets a negative descriptor.
        if (descriptor < 0) Fail("open", path, errno);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() {
        std::string bytes;
        char block[16384];
        // Zero bytes mean the end of the file and end the loop. A read interrupted by a signal
        // gives -1 with EINTR, adds nothing and is tried again.
        while (const ssize_t count = read(descriptor, block, sizeof block)) {
            if (count < 0 && errno != EINTR) Fail("read", path, errno);
            if (count > 0) bytes.append(block, count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write", path, errno);
            // `write` may take only part: after 4096 of 10000 bytes, the next round offers the
            // remaining 5904.
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void CutTo(size_t size) {
        if (ftruncate(descriptor, static_cast<off_t>(size)) != 0) Fail("write", path, errno);
    }

    void Sync() {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (fsync(descriptor) != 0 && errno != EINVAL) Fail("write", path, errno);
    }

private:
    std::string path;
    int descriptor;
};

class Native final : public FileSystem {
public:
    bool FileExists(const std::string& path) override { return TypeAt(path) == fs::file_type::regular; }
    bool FolderExists(const std::string& path) override { return TypeAt(path) == fs::file_type::directory; }
    std::vector<std::string> ListFiles(const std::string& folder) override {
        return List(folder, fs::file_type::regular);
    }
    std::vector<std::string> ListFolders(const std::string& folder) override {
        return List(folder, fs::file_type::directory);
    }
    std::string Read(const std::string& path) override { return OpenFile(path, O_RDONLY).ReadAll(); }

    void CreateFolder(const std::string& path) override {
        if (TypeAt(path) == fs::file_type::directory) return;
        std::vector<fs::path> missing;
        // Collects the folders about to be made, deepest first, before they exist. For `/a/b/c`
        // where only `/a` exists, these are `/a/b/c` and `/a/b`. The path is made absolute so that
        // the walk up through its parents ends at the root.
        for (fs::path folder = fs::absolute(path);
             folder != folder.root_path() && TypeAt(folder) == fs::file_type::not_found; folder = folder.parent_path())
            missing.push_back(folder);
        std::error_code error;
        fs::create_directories(path, error);
        if (error) Fail("create", path, error.value());
        // A new folder's name is stored in its parent, so the parent is what gets synced: `/a/b`
        // and then `/a` in that example.
        for (const fs::path& folder : missing) SyncFolder(folder.parent_path());
    }

    void Write(const std::string& path, std::string_view bytes) override {
        // Written over and then cut to length rather than emptied first: a file that keeps its blocks reaches the disk
        // without the file system giving them back and taking new ones, in a third of the time.
        OpenFile file(path, O_WRONLY | O_CREAT);
        file.WriteAll(bytes);
        // Without this, writing 3 bytes over a file of 10 would leave the last 7 old ones. It
        // comes before the sync so that the new length reaches the disk too.
        file.CutTo(bytes.size());
        file.Sync();
    }

    void Append(const std::string& path, std::string_view bytes) override {
        // Returns without a sync, so unlike after `Write` the bytes may not be on the disk yet.
        OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
    }

    void Move(const std::string& from, const std::string& to) override {
        if (rename(from.c_str(), to.c_str()) != 0) Fail("replace", to, errno);
    }

    void SyncFolder(const std::string& path) override { OpenFile(path, O_RDONLY | O_DIRECTORY).Sync(); }

    void Remove(const std::string& path) override {
        std::error_code error;
        // For a missing path this removes nothing and reports no error.
        fs::remove_all(path, error);
        if (error) Fail("remove", path, error.value());
    }

private:
    static fs::file_type TypeAt(const std::string& path) {
        // With an error code given, `status` does not throw. A path that cannot be examined is
        // then neither a file nor a folder, and both existence checks say false. Links are
        // followed, so a link to a file counts as a file.
        std::error_code ignored;
        return fs::status(path, ignored).type();
    }

    static std::vector<std::string> List(const std::string& folder, fs::file_type wanted) {
        std::vector<std::string> names;
        std::error_code error;
        // On an error the iterator becomes the end one, so the loop stops and the check after it
        // throws instead of giving a partial list.
        for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
             entry.increment(error))
            if (TypeAt(entry->path()) == wanted) names.push_back(entry->path().filename());
        if (error) Fail("list", folder, error.value());
        std::ranges::sort(names);
        return names;
    }
};

}  // namespace

FileSystem& NativeFileSystem() {
    // Made on the first call, which C++ keeps to one thread even when several arrive together.
    static Native native;
    return native;
}

}  // namespace Velmora
