/*
 * Tests when the store backs up, the order of its work, moving saves aside, the timed saver, the
 * matching of saves to floor definitions, list comparison and the cipher. The store tests change a
 * record through Get, save, and check the files or a fresh load. A Save or Delete called on
 * game.store itself is followed by Settle or Restart before its result is read.
 */
#include <gmock/gmock.h>

#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "save/aes_tool.h"
#include "save/regulary_saver.h"
#include "save/sample_saves.h"
#include "save/save_data_utility.h"

namespace Velmora {
namespace {

using namespace SampleSave;
using testing::IsEmpty;

TEST(SaveData, TheBackupHoldsTheSaveBeforeAndIsMadeOnlyWhenDue) {
    TestStore game;
    game.Load();
    // The playTime repeats the clock, so a file tells which save wrote it.
    const auto saveAt = [&](double seconds) {
        game.engine->clocks.elapsed = seconds;
        game.Get<PlayerInfoSaveData>().playTime = static_cast<int>(seconds);
        game.store.Save();
    };
    saveAt(100);
    saveAt(180);
    saveAt(181);
    // The backup must hold 180. The save at 181 is the first more than 180 seconds after the start
    // and copies the save before it; this one comes exactly 180 seconds later and copies nothing.
    saveAt(361);
    game.Settle();
    EXPECT_THAT(game.files.Read(SaveData::BACKUP_PLAYER_INFO_FILE_PATH()), testing::HasSubstr(R"("playTime":180)"));
    EXPECT_THAT(game.files.Read(SaveData::PLAYER_INFO_FILE_PATH()), testing::HasSubstr(R"("playTime":361)"));
}

TEST(SaveData, ExitAndDeleteComeAfterTheWritesBeforeThem) {
    TestStore game;
    game.Put(game.backup, Of("v4"));
    game.Load();
    game.Get<PlayerInfoSaveData>().playTime = 9;
    game.store.Save();
    // There is no Settle before this, so 9 comes back only if a restart loses no write already
    // asked for.
    game.Restart();
    game.Load();
    EXPECT_EQ(game.Get<PlayerInfoSaveData>().playTime, 9);
    const Task<std::string> version = SaveData::GetSaveFileVersion(SaveData::PLAYER_INFO_FILE_PATH());

    // The version was asked for before this save and delete, so it must come from the file as it
    // stood, though the result is looked at last.
    game.store.Save();
    game.store.Delete();
    game.Settle();
    EXPECT_EQ(version.Result(), "v4");
    EXPECT_FALSE(game.files.FolderExists(game.live));
    EXPECT_EQ(game.Get<PlayerInfoSaveData>().playTime, 0);
    EXPECT_EQ(game.files.Tree(game.backup), Of("v4"));
    game.store.DeleteBackup();
    EXPECT_THAT(game.files.Tree(game.data), IsEmpty());
}

TEST(SaveData, MovingAsideStartsAfreshAndKeepsEveryEarlierSave) {
    TestStore game;
    for (const char* version : {"v3", "v4"}) {
        Install(game, version);
        game.store.MoveAside();
        game.Load();
        EXPECT_EQ(game.Get<PlayerInfoSaveData>().id, "");
    }
    // The kept folders are numbered, so the second move does not overwrite the first.
    EXPECT_EQ(game.files.Tree(game.keptAside), Of("v3"));
    EXPECT_EQ(game.files.Tree(game.live + "_Kept_2"), Of("v4"));

    // With the journal, which alone may hold the newest save.
    game.Get<PlayerInfoSaveData>().playTime = 5;
    game.Save();
    game.store.MoveAside();
    game.Load();
    EXPECT_EQ(game.Get<PlayerInfoSaveData>().playTime, 0);
    EXPECT_THAT(game.files.Tree(game.live + "_Kept_3/SaveData_Journal"),
                testing::Contains(testing::Key("/Generations.json")));
}

TEST(RegularySaver, SavesByRealTimeAndStampsTheRecordThatIsCurrent) {
    TestStore game;
    game.Load();
    const Ref<RegularySaver> saver = SceneObject::Create("Saver")->Add<RegularySaver>();
    saver->saveData = &game.store;
    saver->interval = 1;
    // Game time stands still, so a saver that counted it would never save.
    game.engine->clocks.scale = 0;
    for (int round = 0; round < 2; ++round) {
        // The second round shows that the date goes into the record in use after a delete.
        game.store.Delete();
        for (int frame = 1; frame <= 5; ++frame) {
            game.engine->RunFrame(0.25f);
            game.Settle();
            // Four frames of 0.25 make up the interval of 1 without a save; the fifth brings it.
            EXPECT_EQ(game.files.FolderExists(game.live), frame == 5) << frame;
        }
        game.Load();
        EXPECT_EQ(game.Get<PlayerInfoSaveData>().currentLogoutDate.ToDateTime(), game.clock.now);
    }
}

TEST(SaveDataUtility, TheSyncAppendsWhatIsDefinedAndDropsOnlyWhatHasNoId) {
    TestStore game;
    Install(game, "v4");
    game.Load();
    const Ref<SaveData> store = game.store.GetSaveData<SaveData>();
    auto& tree = game.Get<FloorGroupListSaveData>();
    tree.floorGroups[0]->floors.push_back(std::make_shared<FloorSaveData>());
    tree.floorGroups.push_back(std::make_shared<FloorGroupSaveData>());
    EXPECT_EQ(SaveDataUtility::GetCurrentFloor(store)->id, "q02");

    FloorDefinition ice, added, first;
    ice.id = "i01";
    added.id = "q00";
    first.id = "q01";
    FloorGroup caverns, quarry;
    caverns.id = "ice";
    caverns.floors = {&ice};
    quarry.id = "quarry";
    quarry.floors = {&added, &first};
    SaveDataUtility::SyncFloorGroupsToSaveData({&caverns, &quarry}, store);

    std::string layout;
    for (const auto& group : tree.floorGroups) {
        layout += group->id + ":";
        for (const auto& floor : group->floors) layout += floor->id + " ";
    }
    // Saved order wins over defined order: q00 goes behind q02, and ice behind quarry, though both
    // are defined first. The floor and the group without an id are gone, while q02 stays with no
    // definition.
    EXPECT_EQ(layout, "quarry:q01 q02 q00 ice:i01 ");
    EXPECT_EQ(SaveDataUtility::GetCurrentFloorGroup(store)->id, "ice");
    EXPECT_EQ(SaveDataUtility::GetTotalFloorClearCount(store), 2);

    tree.currentFloorID = "nowhere";
    EXPECT_EQ(SaveDataUtility::GetCurrentFloor(store)->id, "q01");
    // The 80 is 40 each from q01 and q02; the added q00 holds none yet.
    EXPECT_EQ(SaveDataUtility::GetCurrentFloorGroupInsertedCoal(store), 80);
}

TEST(SaveDataUtility, ListsAreEqualByTypeAndValueInAnyOrder) {
    const auto settings = std::make_shared<SettingsSaveData>();
    const SaveDataList list{settings, std::make_shared<AdsSaveData>()};
    // These are new objects in reverse order, so neither address nor position may count.
    const SaveDataList other{std::make_shared<AdsSaveData>(), std::make_shared<SettingsSaveData>()};
    EXPECT_TRUE(SaveDataUtility::IsEqual(list, other));
    settings->bgmVolume = 0.6f;
    EXPECT_FALSE(SaveDataUtility::IsEqual(list, other));
}

TEST(AESTool, MatchesTheStandardCipherAndRefusesOtherText) {
    const AESTool tool{"0123456789012345", "5432109876543210"};
    EXPECT_EQ(tool.Encrypt("Velmora"), "zphtq1r+NB56jpJVEjad8w==");
    for (const std::string text : {"", "exactly 16 bytes", "Cöpper and more than two blocks of it"})
        EXPECT_EQ(tool.Decrypt(tool.Encrypt(text)), text);
    // The last is sound Base64 for one block of 16 bytes, so it is the deciphered content that
    // gets it refused.
    for (const std::string text : {"", "=", "not Base64!", "AAAAAAAAAAAAAAAAAAAAAA=="})
        EXPECT_THROW(tool.Decrypt(text), TracedError) << text;
    EXPECT_THROW(AESTool{}.Encrypt("Velmora"), TracedError);
}

}  // namespace
}  // namespace Velmora
