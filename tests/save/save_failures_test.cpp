/*
 * Breaks the file system, the records or the folders around a save, and checks that what is left
 * still loads as one state. The stepping tests load, let Play change the records, inject a fault
 * at one numbered operation and save, then heal the files and load again. The number rises until a
 * save ends without being struck, so every operation gets its turn. Signature turns the loaded
 * state into text, to be compared with the states before and after Play.
 */
#include <gmock/gmock.h>

#include "save/sample_saves.h"

namespace Velmora {
namespace {

using namespace SampleSave;
using Fault = MemoryFileSystem::Fault;
using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;

/// Changes most files, adds a group, and plays long enough for a backup to be due.
void Play(TestStore& game) {
    game.Get<PlayerInfoSaveData>().playTime += 200;
    game.Get<SettingsSaveData>().bgmVolume = 1;
    game.Get<PlayerInGameSaveData>().repair->bridgeCount += 1;
    auto& tree = game.Get<FloorGroupListSaveData>();
    tree.currentFloorID = "s01";
    for (const auto& group : tree.floorGroups) group->floors.at(1)->insertedCoal += 1;
    // Added after the loop above, which needs a second floor in each group; this one has a single
    // floor.
    tree.floorGroups.push_back(std::make_shared<FloorGroupSaveData>(
        "snow", RecordList<FloorSaveData>{std::make_shared<FloorSaveData>("s01")}));
    game.engine->clocks.elapsed += 200;
}

/// What `Play` changes, as loaded: a save that stopped half way must give all of it or none.
std::string Signature(TestStore& game) {
    // For the v4 sample the text holds 321, 0.25, 1, q02 and quarry with 40 and 40. Play makes
    // that 521, 1, 2, s01 and quarry with 40 and 41, with snow behind it.
    const auto& tree = game.Get<FloorGroupListSaveData>();
    const auto& repair = game.Get<PlayerInGameSaveData>().repair;
    std::string signature =
        fmt::format("{} {} {} {}", game.Get<PlayerInfoSaveData>().playTime, game.Get<SettingsSaveData>().bgmVolume,
                    repair ? repair->bridgeCount : -1, tree.currentFloorID);
    for (const auto& group : tree.floorGroups) {
        signature += " " + group->id + ":";
        for (const auto& floor : group->floors) signature += fmt::format("{},", floor->insertedCoal);
    }
    return signature;
}

// Files are judged one by one, so old and new may stand side by side; whether they load as one
// state is for Signature to say. The two trees are taken by value because looking up a path they
// lack adds an empty text. That cannot hide a stray file, as an empty one fails anyway.
void ExpectEachFileOldOrNew(const FileTree& found, FileTree before, FileTree after) {
    for (const auto& [path, text] : before) EXPECT_TRUE(found.contains(path)) << path;
    for (const auto& [path, text] : found) {
        EXPECT_FALSE(text.empty()) << path;
        EXPECT_THAT(text, AnyOf(before[path], after[path])) << path;
    }
}

class FailingSave : public testing::TestWithParam<std::tuple<const char*, Fault>> {};

TEST_P(FailingSave, AtAnyOperationLeavesAFolderThatLoads) {
    const auto [version, fault] = GetParam();
    FileTree before;
    FileTree after;
    // The first round is without a fault, and shows what a whole save leaves.
    for (int operation = -1;; ++operation) {
        SCOPED_TRACE(operation);
        TestStore game;
        Install(game, version);
        // For vTest this is PlayerInfo.dat alone, as the rest of that sample lies in the data
        // folder.
        before = game.files.Tree(game.live);
        game.Load();
        // The sample has no record, and so is kept aside.
        game.log.warnings.clear();
        const std::string loaded = Signature(game);
        Play(game);
        const std::string played = Signature(game);
        if (operation >= 0) game.files.Inject(fault, operation);
        game.Save();
        // Taken before healing and loading, so that it shows what the fault itself left.
        const FileTree found = game.files.Tree(game.live);
        if (operation < 0) {
            after = found;
            continue;
        }
        if (!game.files.HasStruck()) {
            // Guards against a fault that never strikes, which would end the loop at once with
            // nothing tested.
            EXPECT_GT(operation, 40);
            break;
        }
        game.files.Heal();
        game.log.TakeErrors();

        ExpectEachFileOldOrNew(found, before, after);
        // The backup may be missing, as none existed, but a file in it must be that of the save
        // before.
        ExpectEachFileOldOrNew(game.files.Tree(game.backup), {}, before);
        // Silence is allowed only when both the save and the backup came out complete.
        const bool isWhole = found == after && game.files.Tree(game.backup) == before;
        EXPECT_TRUE(isWhole || !game.failures.empty()) << "A failure was not told.";

        game.Load();
        EXPECT_THAT(game.log.warnings, IsEmpty()) << "The load needed recovery.";
        EXPECT_THAT(Signature(game), AnyOf(loaded, played)) << "The load mixed two saves.";
        const auto& inGame = game.Get<PlayerInGameSaveData>();
        // Values that Play leaves alone must survive in each format.
        EXPECT_EQ(inGame.currencies->current.at(0)->count, 150);
        EXPECT_EQ(inGame.missions->daily.size(), 1u);
        EXPECT_THAT(game.Get<FloorGroupListSaveData>().floorGroups.at(0)->floors.at(1)->insertedCoal, AnyOf(40, 41));
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, FailingSave,
                         testing::Combine(testing::Values("v4", "v3", "v1", "vTest"),
                                          testing::Values(Fault::Error, Fault::FullDisk, Fault::StopDead)));

TEST(FailingSaves, TheFirstOfAllIsWholeOrNothing) {
    for (int operation = 0;; ++operation) {
        SCOPED_TRACE(operation);
        TestStore game;
        game.Load();
        // Loading with no files gives the fresh state, to which a stopped first save has to fall
        // back.
        const std::string before = Signature(game);
        Play(game);
        const std::string after = Signature(game);
        game.files.Inject(Fault::StopDead, operation);
        game.Save();
        if (!game.files.HasStruck()) break;
        game.files.Heal();
        game.Load();
        EXPECT_THAT(Signature(game), AnyOf(before, after));
    }
}

TEST(FailingSaves, ABackupOntoAFullDiskLogsAtMostOneLineAndLeavesTheOldBackupWhole) {
    TestStore game;
    Install(game, "v4");
    // Only playTime differs, which is enough to tell the old backup from a renewed one.
    const FileTree older = Edited(Of("v4"), "/PlayerInfo.dat", R"("playTime":321)", R"("playTime":300)");
    game.Put(game.backup, older);
    game.Load();
    game.Get<PlayerInfoSaveData>().playTime = 400;
    game.engine->clocks.elapsed += 200;
    game.files.Inject(Fault::FullDisk);
    game.Save();
    EXPECT_THAT(game.log.TakeErrors(), testing::SizeIs(testing::Le(1)));
    EXPECT_THAT(game.failures, testing::Not(IsEmpty()));
    EXPECT_EQ(game.files.Tree(game.backup), older);
}

TEST(FailingSaves, ARecordThatCannotBeConvertedCostsOnlyItsFileButHoldsBackTheTag) {
    TestStore game;
    Install(game, "v3");
    game.Load();
    game.Get<PlayerInGameSaveData>().repair = nullptr;
    game.Save();
    EXPECT_THAT(game.failures, testing::ElementsAre(HasSubstr("repair")));
    FileTree found = game.files.Tree(game.live);
    EXPECT_THAT(found["/Settings.dat"], HasSubstr("v4"));
    EXPECT_EQ(found["/PlayerInGame.dat"], Of("v3")["/PlayerInGame.dat"]);
    // PlayerInfo.dat carries the version by which the save is known. With PlayerInGame.dat still
    // in v3 it has to stay at v3 too, while Settings.dat may already be v4.
    EXPECT_EQ(found["/PlayerInfo.dat"], Of("v3")["/PlayerInfo.dat"]);
}

TEST(FailingSaves, AnIdNeverLeadsOutOfItsFolder) {
    // The last id is given with its length, since a plain literal would end at the null byte.
    for (const std::string& id : std::vector<std::string>{"", ".", "..", "../../x", "a\\b", {"a\0b", 3}}) {
        TestStore game;
        Install(game, "v4");
        game.Load();
        auto& loaded = game.Get<FloorGroupListSaveData>().floorGroups;
        loaded.at(0)->floors.push_back(std::make_shared<FloorSaveData>(id));
        // The id is tried both as a floor's file name and as a group's folder name.
        loaded.push_back(std::make_shared<FloorGroupSaveData>(id, loaded.at(0)->floors));
        game.Save();
        EXPECT_EQ(game.files.Tree(game.live), Of("v4")) << id;
        for (const auto& [path, text] : game.files.Tree(game.data))
            EXPECT_THAT(path, testing::ContainsRegex("^/SaveData(_Journal|_Kept_1)?/")) << id;
    }
}

TEST(FailingSaves, WhatStandsWhereTheSaveBelongsIsKeptAsideAndSavingGoesOn) {
    // A path ending in "/x" puts a folder where a file belongs; any other, a file where a folder belongs.
    for (const std::string obstacle :
         {"/SaveData_Journal/Settings.dat/x", "/SaveData_Journal", "/SaveData_Journal/Generations.json/x",
          "/SaveData/PlayerInfo.dat/x", "/SaveData", "/SaveData/FloorGroupListSaveData", "/SaveData.tmp/x",
          "/SaveData_Backup"}) {
        SCOPED_TRACE(obstacle);
        TestStore game;
        game.files.Put(game.data + obstacle, "in the way");
        game.Load();
        game.Get<FloorGroupListSaveData>().floorGroups.push_back(std::make_shared<FloorGroupSaveData>(
            "quarry", RecordList<FloorSaveData>{std::make_shared<FloorSaveData>("q01")}));
        // Twice, with a backup due each time, as the first finds no save folder to copy.
        for (const int playTime : {55, 60}) {
            game.Get<PlayerInfoSaveData>().playTime = playTime;
            game.engine->clocks.elapsed += 200;
            game.Save();
        }
        EXPECT_THAT(game.failures, IsEmpty());
        EXPECT_THAT(game.log.warnings, testing::Contains(HasSubstr("stood where the save belongs; it is kept in")));
        // For /SaveData_Journal/Settings.dat/x the name is /SaveData_Journal/Settings.dat and the
        // kept path /Settings.dat/x, as just the last part moves into the kept folder.
        const std::string name = obstacle.substr(0, obstacle.ends_with("/x") ? obstacle.size() - 2 : obstacle.size());
        const std::string kept = name.substr(name.rfind('/')) + (obstacle.ends_with("/x") ? "/x" : "");
        const auto holdsIt = [&](int number) {
            const std::string path = fmt::format("{}/SaveData_Kept_{}{}", game.data, number, kept);
            return game.files.FileExists(path) && game.files.Read(path) == "in the way";
        };
        EXPECT_TRUE(holdsIt(1) || holdsIt(2)) << kept;

        game.Load();
        // The 60 comes from the second save, so saving went on after the obstacle was moved.
        EXPECT_EQ(game.Get<PlayerInfoSaveData>().playTime, 60);
        EXPECT_EQ(game.files.Tree(game.backup).count("/PlayerInfo.dat"), 1u);
        EXPECT_THAT(game.failures, IsEmpty());
    }
}

}  // namespace
}  // namespace Velmora
