#include "engine/platform/replace_file.h"

namespace Velmora {
namespace {

bool Holds(FileSystem& files, const std::string& path, std::string_view bytes) {
    try {
        return files.FileExists(path) && files.Read(path) == bytes;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

void ReplaceFile(FileSystem& files, const std::string& path, std::string_view bytes, const std::string& temporaryPath) {
    if (Holds(files, path, bytes)) return;
    files.CreateFolder(path.substr(0, path.rfind('/')));
    try {
        files.Write(temporaryPath, bytes);
        files.Rename(temporaryPath, path);
    } catch (const FileError&) {
        try {
            files.Remove(temporaryPath);
        } catch (const FileError&) {
            // The first failure is the one to tell, and the next write replaces the leftover.
        }
        throw;
    }
}

}  // namespace Velmora
