/*
 * Tests how the backup folder is renewed during a save. One test stops the file system at each
 * operation in turn; the other starts with a backup but no save beside it.
 */
#include <gmock/gmock.h>

#include "save/sample_saves.h"

namespace Velmora {
namespace {

using namespace SampleSave;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;

TEST(SaveBackup, ARenewalThatStopsAnywhereLeavesOneWholeBackup) {
    // Two files differ from the v4 sample, so a backup mixed from both matches neither tree.
    const FileTree older = Edited(Edited(Of("v4"), "/PlayerInfo.dat", R"("playTime":321)", R"("playTime":300)"),
                                  "/PlayerInGame.dat", R"("count":150)", R"("count":120)");
    for (int operation = 0;; ++operation) {
        SCOPED_TRACE(operation);
        TestStore game;
        Install(game, "v4");
        game.Put(game.backup, older);
        game.Load();
        game.Get<PlayerInfoSaveData>().playTime = 400;
        game.engine->clocks.elapsed += 200;
        game.files.Inject(MemoryFileSystem::Fault::StopDead, operation);
        game.Save();
        // A save that ends before the chosen operation means every stop has been tried.
        if (!game.files.HasStruck()) break;
        game.files.Heal();
        game.log.TakeErrors();

        game.Load();
        EXPECT_THAT(game.files.Tree(game.backup), AnyOf(older, Of("v4")));
        if (HasFailure()) break;
    }
}

TEST(SaveBackup, ABackupOfAnotherGameIsKeptAsideAndNeverRenewedFromThisOne) {
    TestStore game;
    game.Put(game.backup, Of("v4"));
    game.Load();
    EXPECT_THAT(game.log.warnings, Contains(HasSubstr("a new game begins")));
    for (int save = 0; save < 3; ++save) {
        game.engine->clocks.elapsed += 200;
        game.Save();
    }
    EXPECT_EQ(game.files.Tree(game.keptAside), Of("v4"));
    EXPECT_THAT(game.log.warnings, Contains(HasSubstr("The backup of another game is kept in " + game.keptAside)));
    // The records do not change between saves, so a copy of the save before equals the live
    // folder.
    EXPECT_EQ(game.files.Tree(game.backup), game.files.Tree(game.live));
}

}  // namespace
}  // namespace Velmora
