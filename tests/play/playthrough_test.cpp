// The shipped campaign, played by touch from an empty data folder.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "drive/autoplay/autoplayer.h"
#include "model/components/field_item_components.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/pic_man_component.h"
#include "model/definitions/explosive_item_attribute.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "model/field_items/field_item.h"
#include "model/missions/tutorial_quest_definition.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

// Keeps the order of the quest list. The tests compare it with the cleared IDs as a whole, so the
// quests must also have been cleared in that order.
std::vector<std::string> QuestIDs(const Playtest& game) {
    std::vector<std::string> ids;
    for (const auto& quest : game.Hub().getCurrentQuestImplementations()->questLists) ids.push_back(quest->id);
    return ids;
}

/// All that a restart must leave as it is. Carried pieces go back to their stones, so they count as undelivered.
std::map<std::string, int> Progress(const Playtest& game) {
    const FloorSaveData& floor = game.SavedFloor();
    std::map<std::string, int> progress{{"fuel", floor.insertedCoal},
                                        {"miners", floor.minerCount},
                                        {"paid toward a miner", floor.minerAreaInsertedCoin},
                                        {"chests", static_cast<int>(floor.openedChestIDs.size())},
                                        {"quests", static_cast<int>(floor.quest->clearedQuestIDs.size())}};
    // The entry starts at zero on first use and adds up over all the stones of the floor.
    for (const auto& stone : floor.naturalResources) progress["undelivered"] += stone->unpickedDropCount;
    // Upgrades and currencies share the map with the fixed keys above, each under its own ID.
    // Currencies at zero are left out, so one that is missing from the save equals one that is
    // saved as zero.
    for (const auto& upgrade : game.SavedGroup().upgrades) progress[upgrade->id] = upgrade->level;
    for (const auto& currency : game.Saved<PlayerInGameSaveData>().currencies->current)
        if (currency->count > 0) progress[currency->id] = currency->count;
    return progress;
}

std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        // Keyed by the path within the folder, so that runs kept in different folders can be
        // compared. The bytes are read in binary, which leaves line ends as they are.
        files[entry.path().lexically_relative(folder)] = bytes.str();
    }
    return files;
}

TEST(Playthrough, ANewcomerFinishesTheQuestsWithWorkingMinersAndGoesDown) {
    Playtest game;
    // Read before play starts, while the first floor's quests are still the current ones.
    const std::vector<std::string> quests = QuestIDs(game);
    int minerHits = 0, tokensSpent = 0, adsWatched = 0;
    game.Hub().onCollectHit.Add(&game, [&](Ref<NaturalResourceCollectorComponent> digger) {
        // Adds 1 when the digger's owner has a PicManComponent and 0 otherwise, so the player's
        // own swings do not count.
        minerHits += static_cast<bool>(digger->owner->GetComponent<PicManComponent>());
    });
    game.Hub().onDecreaseCurrency.Add(&game, [&](Ref<CurrencyDefinition> currency, int amount) {
        // Whatever is spent in a currency other than the floor group's coin counts here, and the
        // newcomer must get down without any of it.
        if (currency != game.Hub().getCurrentFloorGroup()->coinCurrency) tokensSpent += amount;
    });
    game.Hub().onWatchedAds.Add(&game, [&] { ++adsWatched; });

    Autoplay(game, 900, AutoGoal::NextFloor);

    EXPECT_EQ(game.SavedFloor().id, "quarry_02");
    // The current floor is already the next one, so the finished floor is taken from the front of
    // its group.
    const FloorSaveData& first = *game.SavedGroup().floors.front();
    EXPECT_TRUE(first.isClear);
    EXPECT_EQ(first.quest->clearedQuestIDs, quests);
    EXPECT_GE(first.minerCount, 1);
    EXPECT_GE(minerHits, 5) << "the miners dig: the first floor's silver takes them a few swings";
    EXPECT_EQ(tokensSpent, 0);
    EXPECT_EQ(adsWatched, 0);
}

TEST(Playthrough, RestartsAlongTheFirstFloorLoseNothingAndPayNothingTwice) {
    Playtest game;
    const std::vector<std::string> quests = QuestIDs(game);
    int restarts = 0;
    // The saved floor is looked up anew on each pass, as both playing and restarting may replace
    // it.
    for (; game.SavedFloor().id == "quarry_01"; ++restarts) {
        ASSERT_LT(restarts, 120) << "the floor is never left";
        // Uneven stints, so that the quits fall into every kind of errand.
        Autoplay(game, 11 + static_cast<float>(restarts % 7) * 2.3f);
        game.WaitUntilReady();
        // Taken right before the restart, so that nothing is earned or spent between the two
        // snapshots. Since they must be equal, a loss and a double payment both show.
        const std::map<std::string, int> before = Progress(game);
        game.Restart();
        ASSERT_EQ(Progress(game), before) << "at restart " << restarts;
    }
    // Guards against a floor that is left after a few stints, which would put hardly any restarts
    // to the test.
    EXPECT_GE(restarts, 8);
    EXPECT_EQ(game.SavedGroup().floors.front()->quest->clearedQuestIDs, quests);
}

TEST(Playthrough, APopUpIsLeftOpenOnlyWhenItIsTheGoal) {
    Playtest game;
    // With this goal the run ends with the pop-up still open, and the wait shows that it stays so.
    // The plain run that follows must close it to go on playing.
    Autoplay(game, 60, AutoGoal::PopUp);
    game.Wait(1);
    EXPECT_TRUE(game.HasButton("NewStoneOk"));
    Autoplay(game, 2);
    EXPECT_FALSE(game.HasButton("NewStoneOk"));
}

TEST(Playthrough, TheSameSeedGivesTheSameFiles) {
    const auto play = [] {
        Playtest game{{.seed = 7}};
        Autoplay(game, 900, AutoGoal::NextFloor);
        Autoplay(game, 60);
        // Quitting comes before the files are read, so that whatever it writes is compared too.
        game.Quit();
        return FilesIn(game.dataFolder.path);
    };
    const std::map<std::string, std::string> first = play();
    // Two empty folders would also be equal, so the run must have left some files.
    EXPECT_GT(first.size(), 3u);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the contents of all the files on a
    // mismatch.
    EXPECT_TRUE(play() == first);
}

TEST(Playthrough, TheWholeMineIsClearedAndALevelledUpAreaIsClearedAgain) {
    // Two hours of play save some fifteen hundred times, and syncing those files to a disk took a sixth of the time.
    Playtest game{{.keepsDataInMemory = true}};
    // The four hours are a limit, well above what the run needs.
    Autoplay(game, 4 * 3600, AutoGoal::AllFloors);
    EXPECT_EQ(game.SavedFloor().id, "magma_04");

    // Levelling up leads back to the first floor of the area, which has to be cleared again
    // although it was cleared at level 1.
    Autoplay(game, 300, AutoGoal::LevelUp);
    EXPECT_EQ(game.SavedFloor().id, "quarry_01");
    EXPECT_EQ(game.SavedGroup().level, 2);
    EXPECT_FALSE(game.SavedFloor().isClear);

    // The same goal now ends at the last floor of the levelled area, not at the magma floor where
    // the first run ended.
    Autoplay(game, 80 * 60, AutoGoal::AllFloors);
    EXPECT_EQ(game.SavedFloor().id, "quarry_04");
}

TEST(Autoplayer, DigsThroughRockAndRepairsABridgeToReachCoal) {
    Playtest game{
        {.floor = {". . . . . . . . . . ~ # # #", ". L . . D . . . . . ~ # # #", ". . . . . . . . . . ~ # # #",
                   ". . . . . . . . . . ~ # # c", ". . . . P . . . . . > . 1 c", ". . . . . . . . . . ~ # # c"},
         .quota = 3}};
    // Five seconds are too few to clear the floor, and running out of time has to throw rather
    // than return quietly. The next call carries on in the same game.
    EXPECT_THROW(Autoplay(game, 5, AutoGoal::FloorClear), DriveError);
    Autoplay(game, 400, AutoGoal::FloorClear);
    EXPECT_EQ(game.SavedFloor().brokenBridges.size(), 1u);
}

TEST(Autoplayer, TakesAnItemThatItPassesWhileItIsFreeAndLeavesItOnceItIsPriced) {
    Playtest game{{.floor = {". L . . D . . . .", ". . . . P . . . c", ". . . . . . . . c"}, .quota = 20}};
    const auto tnt = [&] { return game.Hub().getExplosiveCount(Assets::Find<ExplosiveItemAttribute>("TNT")); };
    const auto put = [&] {
        // The cell lies in the player's row, between his start at column 4 and the coal at column
        // 8, so the way to the coal leads past it.
        game.Hub().onSpawnFieldItem(Assets::Find<AFieldItem>("FoundTnt"), Playtest::Cell(6, 1));
        game.Wait(1);
    };
    const auto lying = [&] {
        // Only items whose scene object is active count, so one that was taken and switched off is
        // not seen as lying there.
        return std::ranges::count_if(game.All<FieldItemComponent>(),
                                     [](const auto& item) { return item->owner->sceneObject->IsActiveSelf(); });
    };
    const int before = tnt();
    put();
    Autoplay(game, 15);
    EXPECT_EQ(tnt(), before + 2);
    EXPECT_EQ(lying(), 0);

    put();
    Autoplay(game, 15);
    // The first item gave 2. The count stays there while the second is left on the ground, so it
    // was neither taken nor paid for.
    EXPECT_EQ(tnt(), before + 2) << "the second costs tokens";
    EXPECT_EQ(lying(), 1);
}

}  // namespace
}  // namespace Velmora
