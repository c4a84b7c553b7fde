/*
 * Follows a treasure from its chest to the collection book, and from there to the player's power.
 * Opening a chest writes the item to the save and shows a card, which can be doubled by an ad;
 * copies then buy levels in the book. The tests play by dragging and pressing buttons, and check
 * the screen as well as the save, with a restart to see what lasts. One test gives the book's
 * panel a list directly, without any chest.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "model/collection/collection_item.h"
#include "model/components/collection_components.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/utility/component_utility.h"
#include "support/playtest.h"
#include "support/services.h"
#include "views/menus/collection_panels.h"

namespace Velmora {
namespace {

/// Every chest holds the anvil.
PlaytestSetup AnvilFloor(const char* row) {
    // With a single item to draw from, the outcome is not left to chance, and a second chest is
    // sure to give a copy. The empty lower row leaves room to walk round a chest.
    return {.floor = {row, ". . . . . . ."}, .content = R"({"Treasures": {"items": ["OldAnvil"]}})"};
}

/// Drags to the right until a chest opens, and waits for the card.
void OpenNextChest(Playtest& game) {
    // Compared with the count from before, so that chests opened earlier do not end the wait.
    const size_t opened = game.SavedFloor().openedChestIDs.size();
    game.Down({200, 600});
    game.Move({300, 600});
    ASSERT_TRUE(game.RunUntil([&] { return game.SavedFloor().openedChestIDs.size() > opened; }));
    game.Up();
    game.Wait(1.6f);
}

// Looks the save up at each call, so it can also be used after a restart.
const auto& Book(Playtest& game) { return game.Saved<PlayerInGameSaveData>().collection->items; }

TEST(Collection, AChestGivesItsItemOnceAndIsGoneAfterARestart) {
    Playtest game{AnvilFloor("P . . ? . . .")};
    EXPECT_FALSE(game.HasButton("CollectionButton"));
    OpenNextChest(game);
    EXPECT_TRUE(game.Shows("Old Anvil") && game.Shows("NEW!") && game.Shows("+8%"));
    // Play is held while the card is open, and goes on after it is closed.
    EXPECT_FALSE(game.Stat().playable);
    game.Press("TreasureOk");
    game.Wait(1);
    EXPECT_TRUE(game.Stat().playable);

    // The mark shows only the first time the book is opened; looking at it once clears it.
    for (const bool isNew : {true, false}) {
        game.Press("CollectionButton");
        game.Wait(0.5f);
        EXPECT_TRUE(game.Shows("LVL 1") && game.Shows("1/3"));
        EXPECT_EQ(game.Shows("NEW!"), isNew);
        game.Press("Close");
        game.Wait(1);
    }

    game.Restart();
    EXPECT_TRUE(game.All<TreasureChestComponent>().empty());
    EXPECT_TRUE(game.HasButton("CollectionButton"));
    ASSERT_EQ(Book(game).size(), 1u);
    // The save counts the copies beyond the first, so 0 here is the "1/3" on screen.
    EXPECT_EQ(Book(game)[0]->currentCount, 0);
}

TEST(Collection, TheBookOutlinesWhatIsStillToFindAfterTheHeldTiles) {
    Playtest game{"P ."};
    CollectionPanel& panel = *Scenes::FindFirst<CollectionPanel>(true);
    const std::vector<Ref<CollectionItem>>& treasures = Assets::Find<CollectionDatabase>("Treasures")->items;
    ASSERT_EQ(treasures.size(), 12u);
    // Holding the last treasure shows that the order of the outlines skips what is held.
    const CollectionItem& last = *treasures.back();
    panel.ShowUI({{.id = last.id, .icon = last.icon}});
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("1 of 12 found"));

    const Ref<Transform> slots = ComponentUtility::FindDescendant(panel.GetSceneObject(), "Slots");
    ASSERT_EQ(slots->ChildCount(), 12);
    const auto shapeOf = [&](int slot) { return slots->Child(slot)->Get<CollectionSlot>()->shape; };
    EXPECT_FALSE(shapeOf(0)->Self().IsActiveSelf()) << "the held tile covers the first slot";
    // The missing ones follow in the database's order: slot 1 shows treasures[0] and slot 11 shows
    // treasures[10].
    for (int slot = 1; slot < 12; ++slot) EXPECT_EQ(shapeOf(slot)->sprite, treasures[slot - 1]->icon) << slot;
    EXPECT_EQ(ComponentUtility::FindDescendant(panel.GetSceneObject(), "Tiles")->ChildCount(), 1);

    panel.UpdateUI({});
    EXPECT_TRUE(game.Shows("0 of 12 found"));
    EXPECT_EQ(shapeOf(0)->sprite, treasures[0]->icon);
}

TEST(Collection, CopiesFromChestsAndAnAdBuyALevelAndItsBuff) {
    Playtest game{AnvilFloor("P . . ? . . ?")};
    const auto power = [&] { return game.First<NaturalResourceCollectorComponent>().upgradeCollectEfficiency; };
    OpenNextChest(game);
    game.Press("DoubleTreasure");
    WatchAd(game);
    // Goes along the lower row past the first chest, so that the next drag to the right meets the
    // second one.
    game.Walk(Playtest::Cell(4, 1));
    game.Walk(Playtest::Cell(4, 0));
    OpenNextChest(game);
    // The card first shows the two copies from the chest and the ad, then counts up to the new
    // one.
    EXPECT_TRUE(game.Shows("2/3"));
    game.Wait(1);
    EXPECT_TRUE(game.Shows("3/3"));
    game.Press("TreasureOk");
    game.Wait(1);
    const int firstLevelPower = power();
    EXPECT_GT(firstLevelPower, 0);

    game.Press("CollectionButton");
    game.Wait(0.5f);
    game.Press("TreasureTile");
    game.Wait(0.5f);
    game.Press("LevelUpTreasure");
    // Three copies pay for one level and leave 1/4, so the second press must change nothing.
    game.Press("LevelUpTreasure");
    EXPECT_TRUE(game.Shows("LVL 2") && game.Shows("1/4") && game.Shows("+24%"));
    EXPECT_EQ(power(), 2 * firstLevelPower);

    game.Restart();
    EXPECT_EQ(Book(game).at(0)->level, 2);
    EXPECT_EQ(Book(game)[0]->currentCount, 0);
    EXPECT_EQ(power(), 2 * firstLevelPower);
}

}  // namespace
}  // namespace Velmora
