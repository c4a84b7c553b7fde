#include <gmock/gmock.h>

#include "save/sample_saves.h"
#include "save/save_generation.h"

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
    // Without the sample as it was installed, which no record knew and so was kept aside.
    FileTree played = game.files.Tree(game.data);
    std::erase_if(played, [](const auto& file) { return file.first.starts_with("/SaveData_Kept_"); });
    return played;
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
        // A damaged copy in the journal is no file that the game did not write. Any other damage is, and so is the
        // save folder without a record: each is kept aside before the next save overwrites it.
        const bool isKeptAside = !path.starts_with("/SaveData_Journal/") || path.ends_with(".json");
        EXPECT_EQ(game.log.warnings.size(), isKeptAside ? 2u : 0u);

        // The next save mends the damage.
        game.Save();
        game.log.warnings.clear();
        game.Load();
        EXPECT_THAT(game.log.warnings, IsEmpty());
        for (const std::string folder : {"/SaveData", "/SaveData_Journal"})
            EXPECT_TRUE(Below(game.files.Tree(game.data), folder) == Below(played, folder)) << folder;
        EXPECT_EQ(game.files.Tree(game.keptAside), isKeptAside ? Below(tree, "/SaveData") : FileTree{});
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
        EXPECT_THAT(game.log.warnings, testing::ElementsAre(HasSubstr("Generations.json"), HasSubstr(game.keptAside)));
    }
}

TEST(SaveJournal, AStrayFileOfAStrangeNameCostsNotTheRecord) {
    TestStore game;
    Install(game, "v4");
    game.files.Put(game.live + "/a\\b/stray.dat", "junk");
    game.Load();
    game.Save();
    game.log.warnings.clear();
    game.Load();
    EXPECT_THAT(game.log.warnings, IsEmpty());
    EXPECT_EQ(game.files.Read(game.live + "/a\\b/stray.dat"), "junk");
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

/// What a save holds of the sample's play: the time, the coins and the floor.
std::string Signature(TestStore& game) {
    return fmt::format("{} {} {}", game.Get<PlayerInfoSaveData>().playTime, Coins(game),
                       game.Get<FloorGroupListSaveData>().currentFloorID);
}

void Play(TestStore& game, int seconds) {
    game.Get<PlayerInfoSaveData>().playTime += seconds;
    game.Get<PlayerInGameSaveData>().currencies->current.at(0)->count += seconds;
    game.Get<FloorGroupListSaveData>().currentFloorID = seconds % 2 ? "q01" : "q02";
}

/// Plays on from what the game holds, stops the save at that operation, and loads what is left: what the game held
/// before or the save, whole. With `onDisk`, what a failed save left on the disk, the power is cut as well, which may
/// leave that instead: the failed save was never wholly on the disk.
void PlayAndStopThenExpectNothingLost(TestStore& game, int stop, const std::optional<std::string>& onDisk = {}) {
    const std::string held = Signature(game);
    Play(game, 6);
    const std::string saved = Signature(game);
    game.files.Inject(MemoryFileSystem::Fault::StopDead, stop);
    game.Save();
    game.files.Heal();
    if (onDisk) game.files.CutPower();
    game.log.TakeErrors();
    game.log.warnings.clear();

    game.Load();
    EXPECT_THAT(Signature(game), AnyOf(held, saved, onDisk.value_or(held))) << "The last launch lost or mixed a save.";
    EXPECT_THAT(game.log.warnings, IsEmpty());
}

/// Cuts the power where the saves stopped, and loads what reached the disk: the last save when it finished, else one
/// of the earlier states, whole and without complaint. True when the last save finished.
bool CutPowerThenExpectNothingLost(TestStore& game, const std::string& last, const std::vector<std::string>& earlier) {
    const bool isDone = !game.files.HasStruck();
    game.files.Heal();
    game.files.CutPower();
    game.log.TakeErrors();
    game.log.warnings.clear();
    game.Load();
    if (isDone)
        EXPECT_EQ(Signature(game), last) << "A finished save was not on the disk.";
    else
        EXPECT_THAT(Signature(game), testing::AnyOfArray(earlier));
    EXPECT_THAT(game.log.warnings, IsEmpty());
    return isDone;
}

TEST(SaveJournal, APowerCutAnywhereInTwoSavesLosesNoSaveThatFinished) {
    // A stop leaves what the files hold; a power cut only what reached the disk, which is less while a sync is owed.
    const FileTree played = PlayedTwice();
    for (const bool isBackupDue : {false, true})
        for (int cut = 0;; ++cut) {
            SCOPED_TRACE(
                fmt::format("{}, power cut at operation {}", isBackupDue ? "backup due" : "no backup due", cut));
            TestStore game;
            game.Put(game.data, played);
            game.Load();
            const std::string held = Signature(game);
            Play(game, 5);
            const std::string first = Signature(game);
            if (isBackupDue) game.engine->clocks.elapsed += 200;
            game.files.Inject(MemoryFileSystem::Fault::StopDead, cut);
            game.Save();
            const bool isFirstDone = !game.files.HasStruck();
            Play(game, 6);
            // Into folders that are new, as on reaching the first floor of an area.
            auto& list = game.Get<FloorGroupListSaveData>();
            auto floor = std::make_shared<FloorSaveData>();
            floor->id = list.currentFloorID = "i01";
            list.floorGroups.push_back(std::make_shared<FloorGroupSaveData>("ice", RecordList<FloorSaveData>{floor}));
            const std::string second = Signature(game);
            game.Save();
            const auto earlier = isFirstDone ? std::vector{first, second} : std::vector{held, first};
            const bool isSecondDone = CutPowerThenExpectNothingLost(game, second, earlier);
            if (isSecondDone) EXPECT_EQ(game.Get<FloorGroupListSaveData>().floorGroups.size(), 2u);
            if (HasFailure() || isSecondDone) break;
        }
}

TEST(SaveJournal, AFileWhoseFolderFailedToSyncIsOnTheDiskBeforeASaveReliesOnIt) {
    // A save brings a new floor, whose copies are renamed into place while the folder of one of them cannot be synced,
    // and the next save finds them in place; the power is cut anywhere in the two.
    const FileTree played = PlayedTwice();
    for (const std::string& unsyncable : {MemoryDataFolder::journal + floors, MemoryDataFolder::live + floors})
        for (int cut = 0;; ++cut) {
            SCOPED_TRACE(fmt::format("{} not synced, power cut at operation {}", unsyncable, cut));
            TestStore game;
            game.Put(game.data, played);
            game.Load();
            const std::string held = Signature(game);
            Play(game, 5);
            auto floor = std::make_shared<FloorSaveData>();
            floor->id = "q03";
            game.Get<FloorGroupListSaveData>().floorGroups.at(0)->floors.push_back(floor);
            const std::string first = Signature(game);
            game.files.unsyncable = {unsyncable};
            game.files.Inject(MemoryFileSystem::Fault::StopDead, cut);
            game.Save();
            game.files.unsyncable.clear();
            game.log.TakeErrors();
            Play(game, 6);
            const std::string second = Signature(game);
            game.Save();
            if (CutPowerThenExpectNothingLost(game, second, {held, first, second}) || HasFailure()) break;
        }
}

TEST(SaveJournal, TwoStopsOrPowerCutsInARowLoseNothingThatTheSecondLaunchLoaded) {
    const FileTree played = PlayedTwice();
    for (const bool cutsPower : {false, true}) {
        int behind = 0;
        for (int first = 0;; ++first) {
            const std::optional<FileTree> stopped = [&]() -> std::optional<FileTree> {
                TestStore game;
                game.Put(game.data, played);
                game.Load();
                Play(game, 5);
                game.files.Inject(MemoryFileSystem::Fault::StopDead, first);
                game.Save();
                if (!game.files.HasStruck()) return std::nullopt;
                game.files.Heal();
                if (cutsPower) game.files.CutPower();
                return game.files.Tree(game.data);
            }();
            if (!stopped) break;
            // Only a stop after the journal's commit and before the save folder had all of it leaves the next save
            // anything to overwrite that it must not; every other stop is a single fault.
            const auto record =
                SaveDataModels::SaveGenerations::Parse(stopped->at("/SaveData_Journal/Generations.json"));
            if (record->journal.generation == record->live.generation) continue;
            ++behind;

            for (int second = 0; second < 40; ++second) {
                SCOPED_TRACE(
                    fmt::format("{} at operations {} and {}", cutsPower ? "power cuts" : "stopped", first, second));
                TestStore next;
                next.Put(next.data, *stopped);
                next.Load();
                PlayAndStopThenExpectNothingLost(next, second,
                                                 cutsPower ? std::optional(Signature(next)) : std::nullopt);
                if (HasFailure()) return;
            }
        }
        EXPECT_GT(behind, 3);
    }
}

TEST(SaveJournal, ASaveThatFailsAfterItsCommitThenAStopOrAPowerCutInTheNextLoseNothing) {
    const FileTree played = PlayedTwice();
    for (const bool cutsPower : {false, true}) {
        int behind = 0;
        for (int failing = 0, stop = 0;; ++stop) {
            SCOPED_TRACE(fmt::format("failed at operation {}, then {} at {}", failing,
                                     cutsPower ? "power cut" : "stopped", stop));
            TestStore game;
            game.Put(game.data, played);
            game.Load();
            const std::string onDisk = Signature(game);
            Play(game, 5);
            game.files.Inject(MemoryFileSystem::Fault::Error, failing);
            game.Save();
            if (!game.files.HasStruck()) break;
            const auto record = SaveDataModels::SaveGenerations::Parse(
                game.files.Read(game.data + "/SaveData_Journal/Generations.json"));
            // As above, only a save folder left behind the journal is of interest, and now within one run.
            if (stop == 40 || record->journal.generation == record->live.generation) {
                ++failing;
                stop = -1;
                continue;
            }
            behind += stop == 0;
            PlayAndStopThenExpectNothingLost(game, stop, cutsPower ? std::optional(onDisk) : std::nullopt);
            if (HasFailure()) return;
        }
        EXPECT_GT(behind, 3);
    }
}

TEST(SaveJournal, AWholeSaveCopiedOverTheJournalIsLoadedAndTheJournalKeptAside) {
    FileTree tree = PlayedTwice();
    const FileTree journal = Below(tree, "/SaveData_Journal");
    std::erase_if(tree, [](const auto& file) { return file.first.starts_with("/SaveData/"); });
    TestStore game;
    game.Put(game.data, tree);
    // The player brings back the first save by hand.
    game.Put(game.live, Of("v4"));
    game.Load();
    EXPECT_EQ(Coins(game), 150);
    EXPECT_EQ(game.Get<PlayerInfoSaveData>().playTime, 321);
    EXPECT_THAT(game.log.warnings, Contains(HasSubstr("never saw; it is loaded")));

    game.Get<PlayerInfoSaveData>().playTime = 330;
    game.Save();
    FileTree kept = game.files.Tree(game.keptAside);
    EXPECT_EQ(Below(kept, "/SaveData_Journal"), journal);
    std::erase_if(kept, [](const auto& file) { return file.first.starts_with("/SaveData_Journal/"); });
    EXPECT_EQ(kept, Of("v4"));
    game.log.warnings.clear();
    game.Load();
    EXPECT_EQ(Coins(game), 150);
    EXPECT_EQ(game.Get<PlayerInfoSaveData>().playTime, 330);
    EXPECT_THAT(game.log.warnings, IsEmpty());
}

/// The tree with one file replaced in both copies, and the record made to agree with it.
FileTree WithBothCopies(FileTree tree, const std::string& path, const std::string& text) {
    const std::string recordPath = "/SaveData_Journal/Generations.json";
    auto record = SaveDataModels::SaveGenerations::Parse(tree.at(recordPath)).value();
    for (SaveDataModels::SaveGeneration* generation : {&record.journal, &record.live})
        generation->files[path] = SaveDataModels::DigestOf(text);
    tree[recordPath] = record.ToText();
    tree["/SaveData" + path] = text;
    tree["/SaveData_Journal" + path] = text;
    return tree;
}

TEST(SaveJournal, AFileThatReadsButCannotBeUsedCostsOnlyThatFile) {
    const struct {
        std::string path;
        std::string text;
        std::string signature;
    } cases[] = {
        {"/Settings.dat", R"({"version":"v4","bgmVolume":"x","seVolume":0.7,"canVibrate":false})", "410 500 q02"},
        {"/PlayerInGame.dat", "{}", "410 150 q02"},
        {listHeader, "{}", "410 500 q02"},
        {listHeader, R"({"version":"v4","currentFloorID":"q99"})", "410 500 q02"},
    };
    const FileTree played = PlayedTwice();
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.path + " " + broken.text);
        TestStore game;
        game.Put(game.data, WithBothCopies(played, broken.path, broken.text));
        game.Load();
        // What cannot be read is an error; what reads but names nothing in the save, a warning.
        std::vector<std::string> complaints = game.log.TakeErrors();
        complaints.insert(complaints.end(), game.log.warnings.begin(), game.log.warnings.end());
        EXPECT_THAT(complaints, Contains(HasSubstr(broken.path)));
        EXPECT_EQ(Signature(game), broken.signature);
        EXPECT_EQ(game.Get<SettingsSaveData>().bgmVolume, 0.25f);

        game.Save();
        EXPECT_EQ(game.files.Tree(game.keptAside).at(broken.path), broken.text);
        game.log.warnings.clear();
        game.Load();
        EXPECT_EQ(Signature(game), broken.signature);
        EXPECT_THAT(game.log.warnings, IsEmpty());
    }
}

TEST(SaveJournal, AFileLostInBothCopiesAndAnotherInOneThenAStopInTheNextSaveLoseNothingMore) {
    // The first is lost in both folders and comes from the backup; the second is whole only in the journal, which the
    // next save writes over before its commit, and so must reach the save folder first.
    const std::pair<std::string, std::string> cases[] = {{"/PlayerInGame.dat", "/PlayerInfo.dat"},
                                                         {"/PlayerInfo.dat", "/PlayerInGame.dat"},
                                                         {listHeader, "/PlayerInfo.dat"}};
    for (const auto& [lost, halfLost] : cases)
        for (const bool isBackupDue : {false, true}) {
            FileTree tree = PlayedTwice();
            for (const std::string& folder : {"/SaveData", "/SaveData_Journal"})
                tree[folder + lost] = Truncated(tree[folder + lost]);
            tree["/SaveData" + halfLost] = Truncated(tree["/SaveData" + halfLost]);
            for (int stop = 0;; ++stop) {
                SCOPED_TRACE(fmt::format("{} and {}, {}, stopped at operation {}", lost, halfLost,
                                         isBackupDue ? "backup due" : "no backup due", stop));
                TestStore game;
                game.Put(game.data, tree);
                game.Load();
                game.log.TakeErrors();
                const std::string held = Signature(game);
                Play(game, 6);
                const std::string saved = Signature(game);
                if (isBackupDue) game.engine->clocks.elapsed += 200;
                game.files.Inject(MemoryFileSystem::Fault::StopDead, stop);
                game.Save();
                const bool hasStruck = game.files.HasStruck();
                game.files.Heal();
                game.log.TakeErrors();
                game.Load();
                game.log.TakeErrors();
                EXPECT_THAT(Signature(game), AnyOf(held, saved));
                if (HasFailure() || !hasStruck) break;
            }
        }
}
}  // namespace
}  // namespace Velmora
