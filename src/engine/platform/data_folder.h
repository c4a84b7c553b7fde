// The folder that holds a player's saves and preferences, and the lock that keeps a second copy of the game out of it.
#pragma once

#include <string>

namespace Velmora {

/// The user's own data folder for a program. Nothing is created.
std::string DefaultDataFolder(const std::string& program);

/// The user's own folder for what a program keeps only to be quicker, or empty without a home folder. Nothing is
/// created.
std::string DefaultCacheFolder(const std::string& program);

/// Holds a folder, creating it when missing, until this object or the process ends. It puts no file there.
class FolderLock {
public:
    /// Throws, with one line fit to show, when another process holds the folder.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

}  // namespace Velmora
