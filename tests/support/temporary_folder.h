// An empty folder that lasts as long as this object.
#pragma once

#include <string>

namespace Velmora {

struct TemporaryFolder {
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::string path;
};

}  // namespace Velmora
