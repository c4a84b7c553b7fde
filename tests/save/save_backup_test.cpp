#include <gmock/gmock.h>

#include "save/sample_saves.h"

namespace Velmora {
namespace {

using namespace SampleSave;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(SaveBackup, ARenewalThatStopsAnywhereLeavesOneWholeBackup) {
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
        if (!game.files.HasStruck()) break;
        game.files.Heal();
        game.log.TakeErrors();

        game.Load();
        EXPECT_THAT(game.files.Tree(game.backup), AnyOf(older, Of("v4")));
        if (HasFailure()) break;
    }
}

TEST(SaveBackup, WithoutTheSaveAndItsJournalTheWholeBackupIsLoadedAndSavedFrom) {
    TestStore game;
    game.Load();
    game.Get<PlayerInfoSaveData>().id = "miner";
    game.Get<PlayerInfoSaveData>().playTime = 400;
    game.Save();
    game.engine->clocks.elapsed += 200;
    game.Save();
    game.files.Remove(game.live);
    game.files.Remove(game.journal);
    game.Restart();
    game.log.warnings.clear();
    game.Load();
    EXPECT_EQ(game.Get<PlayerInfoSaveData>().id, "miner");
    EXPECT_EQ(game.Get<PlayerInfoSaveData>().playTime, 400);
    EXPECT_THAT(game.log.warnings, ElementsAre(HasSubstr("the backup in " + game.backup + " is loaded")));

    game.Get<PlayerInfoSaveData>().playTime = 500;
    game.Save();
    game.engine->clocks.elapsed += 200;
    game.Save();
    game.Restart();
    game.log.warnings.clear();
    game.Load();
    EXPECT_EQ(game.Get<PlayerInfoSaveData>().playTime, 500);
    EXPECT_THAT(game.log.warnings, IsEmpty());
    EXPECT_TRUE(game.files.FileExists(game.journal + "/Generations.json"));
    EXPECT_EQ(game.files.Tree(game.backup), game.files.Tree(game.live));
    EXPECT_FALSE(game.files.FolderExists(game.keptAside));
}

TEST(SaveBackup, AFirstLaunchSetsTheBackupAsideWithTheSave) {
    // Also when a renewal of it had stopped half way.
    for (const std::string backup : {"/SaveData_Backup", "/SaveData_Backup_Old"}) {
        SCOPED_TRACE(backup);
        TestStore game;
        Install(game, "v4");
        game.Put(game.data + backup, Of("v4"));
        game.store.MoveAside();
        game.Load();
        EXPECT_EQ(game.Get<PlayerInfoSaveData>().id, "");
        EXPECT_EQ(game.files.Tree(game.keptAside), Of("v4"));
        EXPECT_EQ(game.files.Tree(game.live + "_Kept_2"), Of("v4"));
        EXPECT_FALSE(game.files.FolderExists(game.backup));
    }
}

TEST(SaveBackup, ABackupOfAnotherGameIsKeptAsideAndNeverRenewedFromThisOne) {
    // Without a save, a backup that is whole is loaded; this one lacks a file.
    FileTree other = Of("v4");
    other.erase("/Settings.dat");
    TestStore game;
    game.Put(game.backup, other);
    game.Load();
    EXPECT_THAT(game.log.warnings, Contains(HasSubstr("a new game begins")));
    for (int save = 0; save < 3; ++save) {
        game.engine->clocks.elapsed += 200;
        game.Save();
    }
    EXPECT_EQ(game.files.Tree(game.keptAside), other);
    EXPECT_THAT(game.log.warnings, Contains(HasSubstr("The backup of another game is kept in " + game.keptAside)));
    EXPECT_EQ(game.files.Tree(game.backup), game.files.Tree(game.live));
}

}  // namespace
}  // namespace Velmora
