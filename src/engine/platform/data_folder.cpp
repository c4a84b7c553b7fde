/*
 * Picks per-user folders from the environment and holds a folder through a lock on its open
 * descriptor, which lasts until that descriptor is closed.
 */
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/platform/file_system.h"

namespace Velmora {

std::string DefaultDataFolder(const std::string& program) {
    // A relative path is passed over in favour of the home folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data + ("/" + program);
    if (const char* home = std::getenv("HOME"); home && *home) return home + ("/.local/share/" + program);
    throw std::runtime_error("There is no home folder to save in; name one with --data-dir");
}

std::string DefaultCacheFolder(const std::string& program) {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') return cache + ("/" + program);
    if (const char* home = std::getenv("HOME"); home && *home) return home + ("/.cache/" + program);
    return {};
}

FolderLock::FolderLock(const std::string& folder) {
    NativeFileSystem().CreateFolder(folder);
    // Close-on-exec keeps a program started from here from inheriting the descriptor, and the lock
    // with it.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw FileError("Could not open " + folder, errno);
    // A file system that cannot lock at all should not keep the player out.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // The destructor does not run when the constructor throws, so the descriptor is closed here.
    close(descriptor);
    throw std::runtime_error("The game is already running on " + folder);
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace Velmora
