/*
 * Writes a save folder, a backup or both into a test store, loads, and checks which of the two
 * each value came from. The two differ in coins, 777 in the save folder and 150 in the backup, so
 * the count after a load names its source. Most tests then save and load again, to check that the
 * old files were kept aside first and that the second load is quiet or holds the new values. The
 * first load finds only what a test put there, as no test writes a journal.
 */
#include <gmock/gmock.h>

#include "save/sample_saves.h"

namespace Velmora {
namespace {

using namespace SampleSave;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The sample with more coins, as the save folder is when the backup is older.
FileTree Richer() { return Edited(Of("v4"), "/PlayerInGame.dat", R"("count":150)", R"("count":777)"); }

int Coins(TestStore& game) { return game.Get<PlayerInGameSaveData>().currencies->current.at(0)->count; }

// Flat, in the order of the groups and of the floors within each, so a test can check the order as
// well as the ids.
std::vector<std::string> FloorIds(TestStore& game) {
    std::vector<std::string> ids;
    for (const auto& group : game.Get<FloorGroupListSaveData>().floorGroups)
        for (const auto& floor : group->floors) ids.push_back(floor->id);
    return ids;
}

// One change to one file of a tree. A path that the tree lacks is added, so a stray file counts as
// damage too.
struct Damage {
    std::string path;
    /// None removes the file.
    std::optional<std::string> text;

    // Works on its own copy, so the caller's tree stays whole. The erase comes first because it is
    // all that happens when there is no text. Inside this struct the name hides the sample's free
    // function Of, which the tests call for a whole tree.
    FileTree Of(FileTree tree) const {
        tree.erase(path);
        if (text) tree[path] = *text;
        return tree;
    }
};

// None of these touches PlayerInGame.dat, so the coins stay readable in the save folder and a
// count of 150 can only mean that the backup was preferred. Some texts fail as JSON, others parse
// but hold a value that is refused, such as month 13 or a version in the wrong case.
const Damage damages[] = {
    {"/PlayerInfo.dat", std::nullopt},
    {"/PlayerInfo.dat", ""},
    {"/PlayerInfo.dat", R"({"version":"v4","id)"},
    {"/PlayerInfo.dat", R"({"version":"V4"})"},
    {"/PlayerInfo.dat", R"({"version":"v4","currentLoginDate":{"year":2026,"month":13,"day":1}})"},
    {"/Purchasing.dat", std::nullopt},
    {"/Settings.dat", "{"},
    {listHeader, ""},
    {floors + "/unknown.dat", "junk"},
    {groups + "/unknown/Floors/u01.dat", R"({"id":"u01"})"},
};

TEST(SaveRecovery, TheBackupWinsThenTheReadableFilesAndNothingIsOverwrittenUncopied) {
    for (const Damage& damage : damages)
        for (const bool hasBackup : {true, false}) {
            SCOPED_TRACE(damage.path + " " + damage.text.value_or("missing") + (hasBackup ? " with backup" : ""));
            TestStore game;
            game.Put(game.live, damage.Of(Richer()));
            if (hasBackup) game.Put(game.backup, Of("v4"));
            game.Load();
            game.log.TakeErrors();
            // One damaged file is enough to put the whole backup first, although the file with the
            // 777 coins is intact. Without a backup the readable files are used.
            EXPECT_EQ(Coins(game), hasBackup ? 150 : 777);
            EXPECT_THAT(FloorIds(game), testing::IsSupersetOf({"q01", "q02"}));

            // With a backup due, which must not take in the damage.
            game.engine->clocks.elapsed += 200;
            // Neither 777 nor 150, so the last load shows that it read this save and not one of
            // the older states.
            game.Get<PlayerInGameSaveData>().currencies->current.at(0)->count = 1000;
            game.Save();
            // The whole folder is kept as it was found, the damaged file with the intact ones.
            EXPECT_EQ(game.files.Tree(game.keptAside), damage.Of(Richer()));
            EXPECT_THAT(game.log.warnings, Contains(HasSubstr(game.keptAside)));
            EXPECT_EQ(game.files.Tree(game.backup), hasBackup ? Of("v4") : FileTree{});

            game.Load();
            EXPECT_EQ(Coins(game), 1000) << "The damage threw the player back a second time.";
        }
}

// Each folder has one damaged file and its own format: v4 in the save folder, v1 in the backup.
// The backup goes first, so the first floor is its own and has no minecart, while the second,
// damaged there, comes from the save folder with one. Reading both floors in one format would lose
// that difference.
TEST(SaveRecovery, WhatTheBackupLacksComesFromTheSaveFolderEachInItsOwnFormat) {
    TestStore game;
    game.Put(game.live, Damage{"/PlayerInfo.dat", ""}.Of(Richer()));
    game.Put(game.backup, Damage{secondFloor, ""}.Of(Of("v1")));
    game.Load();
    EXPECT_EQ(game.Get<PlayerInGameSaveData>().missions->daily.size(), 1u);
    EXPECT_EQ(game.Get<PurchasingSaveData>().priceOffStatus.Count(), 1);
    const auto& loaded = game.Get<FloorGroupListSaveData>().floorGroups.at(0)->floors;
    EXPECT_EQ(loaded.at(0)->minecarts.size(), 0u);
    EXPECT_EQ(loaded.at(1)->minecarts.size(), 1u);
}

// With no save folder to fill the gaps, a backup lacking even one floor is refused as a whole
// instead of being loaded in part.
TEST(SaveRecovery, WithoutASaveFolderABackupThatIsNotWholeGivesANewPlayer) {
    // A whole one is loaded.
    for (const Damage& damage :
         {Damage{"/PlayerInfo.dat", std::nullopt}, Damage{"/Settings.dat", "{"}, Damage{secondFloor, std::nullopt}}) {
        SCOPED_TRACE(damage.path);
        TestStore game;
        game.Put(game.backup, damage.Of(Of("v4")));
        game.Load();
        EXPECT_EQ(game.store.saveDatas.size(), 8u);
        EXPECT_EQ(game.Get<PlayerInfoSaveData>(), PlayerInfoSaveData{});
        EXPECT_THAT(game.log.warnings, ElementsAre(HasSubstr("a new game begins")));

        // Saving the new game gives the next load a save folder to read, so it neither warns again
        // nor turns to the broken backup.
        game.Save();
        game.log.warnings.clear();
        game.Load();
        EXPECT_THAT(FloorIds(game), IsEmpty());
        EXPECT_THAT(game.log.warnings, IsEmpty());
    }
}

TEST(SaveRecovery, StrayFilesAndCopiesAreNoDamage) {
    TestStore game;
    game.Put(game.live, Richer());
    game.Put(game.backup, Of("v4"));
    // Two of these repeat the id q01 with 1 and 2 coal; the 40 expected below shows that q01.dat
    // itself wins over them. The file without an ending holds q03, an id no other file claims, and
    // is taken in as a floor.
    game.Put(game.live + floors, {{"/.listing", "\x01junk"},
                                  {"/notes.json", "{}"},
                                  {"/q01 copy.dat", R"({"id":"q01","insertedCoal":1})"},
                                  {"/q01.dat.old", R"({"id":"q01","insertedCoal":2})"},
                                  {"/renamed", R"({"id":"q03"})"}});
    // A group folder without a single floor file must not count as damage either, or the coins
    // would come from the backup.
    game.files.CreateFolder(game.live + groups + "/empty/Floors");
    game.Load();
    EXPECT_EQ(Coins(game), 777);
    EXPECT_THAT(FloorIds(game), ElementsAre("q01", "q02", "q03"));
    EXPECT_EQ(game.Get<FloorGroupListSaveData>().floorGroups.at(0)->floors.at(0)->insertedCoal, 40);
}

TEST(SaveRecovery, AHeaderThatNamesNoSavedFloorIsMendedFromTheBackupWithAWarning) {
    // Read well, and so no error: the game goes on from the backup's floor and keeps every floor of the save folder.
    TestStore game;
    // The coin file is edited too, but only the header is at fault here: it parses, and its floor
    // id matches no floor.
    game.Put(game.live, Edited(Richer(), listHeader, R"("currentFloorID":"q02")", R"("currentFloorID":"Coal")"));
    game.Put(game.backup, Of("v4"));
    game.Load();
    EXPECT_EQ(game.Get<FloorGroupListSaveData>().currentFloorID, "q02");
    EXPECT_THAT(FloorIds(game), testing::IsSupersetOf({"q01", "q02"}));
    EXPECT_THAT(game.log.warnings, Contains(HasSubstr(R"(the save holds no floor "Coal")")));
}

// One fault is set for the load and another for the first save, which must then fail and leave the
// save folder untouched, damage included. The second save meets no fault: it completes the copy
// aside and only then writes, which the changed Ads.dat shows.
TEST(SaveRecovery, NothingIsSavedUntilTheCopyAsideHasSucceeded) {
    TestStore game;
    const FileTree stored = Damage{"/Ads.dat", ""}.Of(Richer());
    game.Put(game.live, stored);
    game.files.Inject(MemoryFileSystem::Fault::FullDisk);
    game.Load();
    game.files.Inject(MemoryFileSystem::Fault::Error, 1);
    game.Save();
    EXPECT_THAT(game.failures, testing::SizeIs(1));
    EXPECT_EQ(game.files.Tree(game.live), stored);

    game.Save();
    EXPECT_EQ(game.files.Tree(game.keptAside), stored);
    EXPECT_NE(game.files.Read(game.live + "/Ads.dat"), "");
}

// Reading Ads.dat fails, yet the save reports no failure and the folder kept aside still holds
// that file with its text. Keeping it must therefore not depend on the load having read it.
TEST(SaveRecovery, AFileThatCanNeverBeReadDoesNotStopSaving) {
    TestStore game;
    game.Put(game.live, Richer());
    game.files.unreadable.insert(game.live + "/Ads.dat");
    game.Load();
    EXPECT_THAT(game.log.TakeErrors(), Contains(HasSubstr("Ads.dat")));
    game.Save();
    EXPECT_THAT(game.failures, IsEmpty());
    EXPECT_EQ(game.files.Tree(game.keptAside), Richer());
}

}  // namespace
}  // namespace Velmora
