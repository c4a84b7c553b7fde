#include <gtest/gtest.h>

#include "engine/platform/file_system.h"
#include "support/temporary_folder.h"

namespace Velmora {
namespace {

TEST(NativeFileSystem, AWriteLeavesExactlyItsBytesWhateverTheFileHeldBefore) {
    const TemporaryFolder data;
    FileSystem& files = NativeFileSystem();
    const std::string path = data.path + "/Player.dat";
    // Longer, shorter, empty, and longer again: a write over a file must not keep the tail of what it held.
    for (const std::string bytes : {"{\"coins\": 1234567}", "{\"coins\": 8}", "", "{\"coins\": 99, \"gems\": 1}"}) {
        files.Write(path, bytes);
        EXPECT_EQ(files.Read(path), bytes);
    }
}

}  // namespace
}  // namespace Velmora
