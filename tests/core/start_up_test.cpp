/*
 * Runs the whole application through Playtest and checks start-up, saving and the shared windows.
 * Tests boot, quit or restart the game, change files on disk in between, and read the result from
 * the screen, the log or the loaded save. Preferences.json and the save data are separate, and
 * several tests check how losing or damaging the first affects the second.
 */
#include <gmock/gmock.h>

#include "app/application.h"
#include "core/game_entry.h"
#include "core/windows/common_windows.h"
#include "core/windows/message_windows.h"
#include "engine/input/input.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/time.h"
#include "engine/widgets/text.h"
#include "model/save/player_save_data.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(StartUp, GoesFromTheCoverThroughTheLoadingCanvasToTheGame) {
    Playtest game{{.start = false}};
    game.Boot();
    EXPECT_EQ(Scenes::Active()->Name(), "BlackOutScene");
    EXPECT_EQ(Time::Scale(), 0);
    // The loading canvas reports completion while the entry is not yet ready, which leaves a gap
    // in which losing focus must not write a save.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Complete!"); }));
    EXPECT_EQ(Scenes::Active()->Name(), "GameScene");
    EXPECT_EQ(Time::Scale(), 1);

    game.SetFocus(false);
    EXPECT_FALSE(NativeFileSystem().FolderExists(SaveData::FOLDER_PATH())) << "saved before start-up had finished";
    game.SetFocus(true);
    // From here on start-up has ended, and the same loss of focus does write the player file.
    game.WaitUntilReady();
    EXPECT_FALSE(game.Shows("VELMORA"));
    game.SetFocus(false);
    EXPECT_TRUE(NativeFileSystem().FileExists(SaveData::PLAYER_INFO_FILE_PATH()));
}

TEST(StartUp, QuittingSavesEvenWhenFocusWasLostEarlier) {
    Playtest game;
    game.SetFocus(false);
    // Changed after focus was lost, so a save made at that moment cannot contain it; quitting has
    // to save again.
    game.Saved<SettingsSaveData>().seVolume = 0.25f;
    game.Restart();
    EXPECT_EQ(game.Saved<SettingsSaveData>().seVolume, 0.25f);
}

TEST(StartUp, LosingThePreferencesStartsFreshButKeepsTheOldSave) {
    Playtest game;
    // A copy, since the record it comes from does not last through Quit.
    const std::string player = game.Saved<PlayerInfoSaveData>().id;
    game.Quit();
    NativeFileSystem().Remove(game.dataFolder.path + "/Preferences.json");
    game.Restart();
    EXPECT_NE(game.Saved<PlayerInfoSaveData>().id, player);

    FileSystem& files = NativeFileSystem();
    // The name of the folder that keeps the old save is not assumed, so each folder directly under
    // the data folder is searched.
    EXPECT_TRUE(std::ranges::any_of(files.ListFolders(game.dataFolder.path), [&](const std::string& folder) {
        return files.FileExists(game.dataFolder.path + "/" + folder + "/PlayerInfo.dat");
    }));
}

TEST(StartUp, ADamagedPreferencesFileCostsOnlyThePreferences) {
    // An earlier launch wrote the file, whether it reads or not, and whether the mark is in it or not.
    for (const std::string damage : {"", "{\"FirstBoot_Save", "[1]", "\xff\xfe\x00junk", "{}",
                                     "{\"FirstBoot_SaveData\":1}", "{\"FreeNotificationInfos\":\"{}\"}"}) {
        SCOPED_TRACE(damage);
        Playtest game;
        game.Saved<PlayerInfoSaveData>().playTime = 777;
        const std::string player = game.Saved<PlayerInfoSaveData>().id;
        game.Quit();
        const std::string path = game.dataFolder.path + "/Preferences.json";
        NativeFileSystem().Write(path, damage);
        // Drops warnings from the first run, so the match below can come only from the restart.
        game.log.warnings.clear();
        game.Restart();
        EXPECT_EQ(game.Saved<PlayerInfoSaveData>().id, player);
        EXPECT_EQ(game.Saved<PlayerInfoSaveData>().playTime, 777);
        EXPECT_THAT(game.log.warnings, Contains(HasSubstr("[Preferences]")));
        // Unlike a missing file, a damaged one must not cause the save to be set aside.
        EXPECT_FALSE(NativeFileSystem().FolderExists(game.dataFolder.path + "/SaveData_Kept_1"));
        // The mark is written again, so the next launch finds a readable file.
        EXPECT_THAT(NativeFileSystem().Read(path), HasSubstr("FirstBoot_SaveData"));
    }
}

TEST(StartUp, ASceneWithoutAPresenterEndsItBehindTheLoadingCanvas) {
    // Deactivating GameMain leaves the scene without a presenter that can be found.
    Playtest game{{.content = R"({"GameScene": {"children": {"GameMain": {"active": false}}}})", .start = false}};
    game.Boot();
    game.Wait(3);
    EXPECT_THAT(game.log.TakeErrors(), Contains(HasSubstr("has no presenter")));
    // Time stays stopped, as it was during loading, so the game does not run on without a
    // presenter.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.App().Entry()->isInitialized);
}

TEST(CommonWindows, OneInstanceServesEveryOpeningAcrossScenes) {
    Playtest game;
    const auto windows = game.App().Entry()->settingsInstance.GetUtility<CommonWindowUtility>();
    // Closing a window that this test has not opened yet must be harmless.
    windows->CloseWindow<ErrorOccuringWindow>();
    const Ref<ErrorOccuringWindow> window = windows->OpenWindow<ErrorOccuringWindow>();
    window->contentRoot.contentText->text = "The lift is stuck";
    game.ReloadScene();
    // The same object comes back after the reload, so the window does not belong to the scene and
    // its text is kept.
    EXPECT_TRUE(windows->OpenWindow<ErrorOccuringWindow>() == window);
    game.Wait(0.5f);
    game.Press("Copy");
    EXPECT_EQ(Input::Clipboard(), "The lift is stuck");
    EXPECT_TRUE(game.Shows("Copied"));

    windows->CloseWindow<ErrorOccuringWindow>();
    EXPECT_FALSE(game.Shows("The lift is stuck"));
    windows->OpenWindow<ErrorOccuringWindow>();
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("The lift is stuck"));
    // Reopening clears the note about copying but keeps the message set before the window was
    // closed.
    EXPECT_FALSE(game.Shows("Copied"));
}

}  // namespace
}  // namespace Velmora
