/*
 * Makes a uniquely named folder and deletes it with its contents at the end.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Velmora {

TemporaryFolder::TemporaryFolder() : TemporaryFolder(std::filesystem::temp_directory_path()) {}

TemporaryFolder::TemporaryFolder(const std::string& parent) : path(std::filesystem::path(parent) / "velmora-XXXXXX") {
    // `mkdtemp` replaces the X's inside `path` itself, so afterwards `path` names the real folder.
    if (!mkdtemp(path.data())) throw std::runtime_error("Could not make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Velmora
