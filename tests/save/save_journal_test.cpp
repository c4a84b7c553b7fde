#include <gmock/gmock.h>

#include "save/sample_saves.h"

namespace Velmora {
namespace {

using namespace SampleSave;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

int Coins(TestStore& game) { return game.Get<PlayerInGameSaveData>().currencies->current.at(0)->count; }

/// The sample, saved twice: first with a backup of it, then with more coins and time.
FileTree PlayedTwice() {
    TestStore game;
    Install(game, "v4");
    game.Load();
    game.Get<PlayerInfoSaveData>().playTime = 400;
    game.engine->clocks.elapsed += 200;
    game.Save();
    game.Get<PlayerInfoSaveData>().playTime = 410;
    game.Get<PlayerInGameSaveData>().currencies->current.at(0)->count = 500;
    game.Save();
    return game.files.Tree(game.data);
}

/// Without the record, whose count starts again after damage.
FileTree Below(const FileTree& tree, const std::string& folder) {
    FileTree found;
    for (const auto& [path, text] : tree)
        if (path.starts_with(folder + "/") && !path.ends_with(".json")) found[path.substr(folder.size())] = text;
    return found;
}

std::string Truncated(const std::string& text) { return text.substr(0, text.size() / 2); }

TEST(SaveJournal, AnyOneDamagedFileCostsNothing) {
    const FileTree played = PlayedTwice();
    int damaged = 0;
    for (const auto& [path, text] : played) {
        if (!path.starts_with("/SaveData/") && !path.starts_with("/SaveData_Journal/")) continue;
        SCOPED_TRACE(path);
        ++damaged;
        TestStore game;
        FileTree tree = played;
        tree[path] = Truncated(text);
        game.Put(game.data, tree);
        game.Load();
        EXPECT_EQ(game.Get<PlayerInfoSaveData>().playTime, 410);
        EXPECT_EQ(game.Get<PlayerInfoSaveData>().id, "abc+/=");
        EXPECT_EQ(game.Get<FloorGroupListSaveData>().currentFloorID, "q02");
        EXPECT_EQ(Coins(game), 500);
        const bool isInJournal = path.starts_with("/SaveData_Journal/");
        EXPECT_EQ(game.log.warnings.size(), isInJournal && !path.ends_with(".json") ? 0u : 1u);

        // The next save mends the damage, and nothing is set aside, since nothing was lost.
        game.Save();
        game.log.warnings.clear();
        game.Load();
        EXPECT_THAT(game.log.warnings, IsEmpty());
        for (const std::string folder : {"/SaveData", "/SaveData_Journal"})
            EXPECT_TRUE(Below(game.files.Tree(game.data), folder) == Below(played, folder)) << folder;
        EXPECT_FALSE(game.files.FolderExists(game.keptAside));
    }
    EXPECT_EQ(damaged, 2 * 10 + 1);
}

TEST(SaveJournal, AFileDamagedInBothCopiesComesFromTheBackupAndTheRestFromTheNewestSave) {
    FileTree tree = PlayedTwice();
    for (const std::string& folder : {"/SaveData", "/SaveData_Journal"})
        tree[folder + "/PlayerInGame.dat"] = Truncated(tree[folder + "/PlayerInGame.dat"]);
    TestStore game;
    game.Put(game.data, tree);
    game.Load();
    game.log.TakeErrors();
    EXPECT_EQ(Coins(game), 150);
    EXPECT_EQ(game.Get<PlayerInfoSaveData>().playTime, 410);
    EXPECT_EQ(game.Get<FloorGroupListSaveData>().currentFloorID, "q02");
    EXPECT_THAT(game.log.warnings, Contains(HasSubstr("PlayerInGame.dat is damaged, and so is its copy")));

    game.Save();
    EXPECT_EQ(game.files.Tree(game.keptAside).at("/PlayerInGame.dat"), tree["/SaveData/PlayerInGame.dat"]);
}

TEST(SaveJournal, AHostileRecordIsIgnoredAndTheSaveFolderReadAsItIs) {
    const FileTree played = PlayedTwice();
    const std::string save = R"("save":{"generation":1,"folders":[],"files":{}})";
    for (const std::string record : std::vector<std::string>{
             "[]", R"({"journal":{"generation":"2","folders":[],"files":{}},)" + save + "}",
             R"({"journal":{"generation":2,"folders":[],"files":{"/../Preferences.json":"0-0"}},)" + save + "}",
             R"({"journal":{"generation":2,"folders":["/a/../.."],"files":{}},)" + save + "}"}) {
        SCOPED_TRACE(record);
        TestStore game;
        FileTree tree = played;
        tree["/SaveData_Journal/Generations.json"] = record;
        game.Put(game.data, tree);
        game.Load();
        EXPECT_EQ(Coins(game), 500);
        EXPECT_THAT(game.log.warnings, testing::ElementsAre(HasSubstr("Generations.json")));
    }
}

TEST(SaveJournal, ASaveThatChangesNothingWritesNothing) {
    const FileTree played = PlayedTwice();
    TestStore game;
    game.Put(game.data, played);
    game.Load();
    const int writes = game.files.writeCount;
    game.Save();
    EXPECT_EQ(game.files.writeCount, writes);
    game.Get<SettingsSaveData>().seVolume = 0.5f;
    game.Save();
    // The settings in both folders, and the record after each.
    EXPECT_EQ(game.files.writeCount, writes + 4);
}

}  // namespace
}  // namespace Velmora
