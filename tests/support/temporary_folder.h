// An empty folder that lasts as long as this object.
#pragma once

#include <string>

namespace Velmora {

struct TemporaryFolder {
    /// In the system's folder for temporary files.
    TemporaryFolder();
    /// In this folder, which must exist.
    explicit TemporaryFolder(const std::string& parent);
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::string path;
};

}  // namespace Velmora
