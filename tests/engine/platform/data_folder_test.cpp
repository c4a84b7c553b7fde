/*
 * Takes a lock on a temporary folder, checks that a second one is refused with the folder's path
 * in the message, and that destroying the first frees it.
 */
#include <gmock/gmock.h>

#include "engine/platform/data_folder.h"
#include "support/temporary_folder.h"

namespace Velmora {
namespace {

TEST(FolderLock, KeepsASecondGameOutWithTheFolderNamedUntilTheFirstLetsGo) {
    const TemporaryFolder data;
    const std::string folder = data.path + "/velmora";
    // An optional, so that reset() can end the lock before the scope does.
    std::optional<FolderLock> first(std::in_place, folder);
    try {
        const FolderLock second(folder);
        ADD_FAILURE() << "A second lock was taken.";
    } catch (const std::exception& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr("already running on " + folder));
    }
    first.reset();
    EXPECT_NO_THROW(FolderLock{folder});
}

}  // namespace
}  // namespace Velmora
