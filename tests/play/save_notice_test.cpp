/*
 * Makes saving fail and checks what the player sees, what is logged and what stays stored. Two
 * tests fill up an in-memory disk under the running game and heal it again; the last raises
 * failures at the store itself to follow the notice's wording and its time on screen.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "model/save/player_save_data.h"
#include "support/memory_file_system.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

TEST(SaveNotice, AFullDiskIsShownAndLeavesTheOldSaveIntact) {
    MemoryFileSystem files;
    Playtest game{{.fileSystem = &files}};
    game.Saved<SettingsSaveData>().bgmVolume = 0.25f;
    // Gives the game time to store the volume, so that the files taken next are a complete save to
    // compare with.
    game.Wait(6);
    const auto stored = files.Tree(SaveData::FOLDER_PATH());
    EXPECT_FALSE(game.HasButton("SaveNotice"));

    files.Inject(MemoryFileSystem::Fault::FullDisk);
    game.Saved<SettingsSaveData>().bgmVolume = 1;
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Storage is full"); }, 6));
    game.Wait(0.5f);
    game.Press("SaveNotice");
    EXPECT_TRUE(game.Shows("Error is copied"));
    EXPECT_THAT(Input::Clipboard(), testing::MatchesRegex("Message: .*No space left on device\nStackTrace: .+"));

    // The disk is still full during the restart, so the volume of 1 can't have been stored: the
    // files are unchanged and 0.25 is read back.
    game.Restart();
    EXPECT_EQ(files.Tree(SaveData::FOLDER_PATH()), stored);
    EXPECT_EQ(game.Saved<SettingsSaveData>().bgmVolume, 0.25f);
    files.Heal();
    EXPECT_THAT(game.log.TakeErrors(), testing::Each(testing::HasSubstr("No space left on device")));
}

TEST(SaveNotice, AFullDiskLogsOneLineWhenItBeginsAndOneWhenItEnds) {
    MemoryFileSystem files;
    Playtest game{{.fileSystem = &files}};
    // The second round shows that a success resets the streak, so that a new one logs its own
    // beginning and end. The messages are cleared first, or those of the first round would do for
    // the second.
    for (int streak = 0; streak < 2; ++streak) {
        game.log.infos.clear();
        files.Inject(MemoryFileSystem::Fault::FullDisk);
        game.Wait(60);
        EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("No space left on device")));
        files.Heal();
        game.Wait(6);
        EXPECT_THAT(game.log.infos,
                    testing::Contains(testing::MatchesRegex(".*Saving works again, after [0-9]+ failures")));
        EXPECT_THAT(game.log.infos, testing::Each(testing::Not(testing::HasSubstr("space"))));
        EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
    }
}

TEST(SaveNotice, NamesTheCauseAndHidesTenSecondsAfterTheLastFailure) {
    Playtest game;
    game.ReloadScene();
    // The first message as a whole means full storage, while its second half alone is shown as it
    // stands. Other causes become a numbered failure.
    for (const auto& [message, notice] : {std::pair{"Disk full. Running out of storage", "Storage is full"},
                                          {"Running out of storage", "Running out of storage"},
                                          {"Sharing violation on path Ads.dat", "Failed to save #1"},
                                          {"disk full", "Failed to save #0"}}) {
        game.Store().onFailedSave(TracedError(message));
        game.Wait(6);
        EXPECT_TRUE(game.Shows(notice)) << message;
    }
    // Six seconds have passed since the last failure. 3.8 more make 9.8, when the notice still
    // stands, and 0.4 more make 10.2, when it is gone.
    game.Wait(3.8f);
    EXPECT_TRUE(game.HasButton("SaveNotice"));
    game.Wait(0.4f);
    EXPECT_FALSE(game.HasButton("SaveNotice"));
    EXPECT_EQ(game.log.TakeErrors().size(), 4u);
}

}  // namespace
}  // namespace Velmora
