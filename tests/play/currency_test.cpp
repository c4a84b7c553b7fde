/*
 * Plays the purse and the collection through the game's event hub and checks the outcome in query
 * answers, announcements and saved data. The currency test runs one purse through a chain of
 * steps, so the expected numbers rest on the calls before them. The collection test repeats one
 * find before and after a restart.
 */
#include <gtest/gtest.h>

#include "model/collection/collection_item.h"
#include "model/components/collection_components.h"
#include "model/display/pop_up_parameter.h"
#include "support/camp.h"

namespace Velmora {
namespace {

TEST(Currency, StaysBetweenNothingAndTheLargestCountAndAnnouncesRealChanges) {
    Camp game;
    GameEvent& hub = game.Hub();
    std::vector<std::pair<int, int>> changes;
    std::vector<std::string> popUps;
    hub.onUpdateCurrencyUI.Add(
        &game, [&](Ref<CurrencyDefinition>, int from, int to, bool) { changes.emplace_back(from, to); });
    hub.onShowPopUpUI.Add(&game, [&](const PopUpParameter& popUp) { popUps.push_back(popUp.text); });
    const CurrenciesSaveData& saved = *game.Saved<PlayerInGameSaveData>().currencies;

    hub.onIncreaseCurrency(game.Coin(), 0);
    EXPECT_TRUE(hub.onHasCurrencyCount(game.Coin(), 0));
    EXPECT_FALSE(hub.onHasCurrencyCount(game.Coin(), 1));
    EXPECT_TRUE(saved.current.empty());

    hub.onIncreaseCurrency(game.Coin(), 1500);
    hub.onSetCurrency(game.Coin(), 1500);
    // Taking 2000 from 1500 stops at 0 instead of failing. Setting 1500 over 1500 just before
    // changes nothing and so adds no entry to the list.
    hub.onDecreaseCurrency(game.Coin(), 2000);
    hub.onSetCurrency(game.Coin(), 20);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 1500}, {1500, 0}, {0, 20}}));
    EXPECT_EQ(popUps, (std::vector<std::string>{"+1.5K", "+20"}));
    // The 20 came by setting, so the record stays at the 1500 that was added.
    EXPECT_EQ(saved.sumRecord.at(0)->count, 1500);

    // On top of the 20 in hand, or the 1500 on record, this would overflow an int, so both counts
    // must stop at INT32_MAX.
    hub.onIncreaseCurrency(game.Coin(), INT32_MAX);
    EXPECT_EQ(game.Coins(), INT32_MAX);
    EXPECT_EQ(saved.sumRecord.at(0)->count, INT32_MAX);
}

TEST(CollectionHolder, KeepsFindsAcrossARestartAndForgetsUnknownOnes) {
    Camp game(100, {{"book.json", R"({
        "TestBook": {"type": "CollectionDatabase", "items": [{"id": "testSack", "icon": "star", "buff": {"type": "CollectionBuff_PlayerCapacity"}}]},
        "Player": {"EntityComponent": {"components": {"CollectionHolderComponent": {"collectionDatabase": "TestBook"}}}}})"}});
    const int capacity = game.Carrier().currentItemCapacity;
    // Looks the holder up on each call, since a restart comes between the finds.
    const auto find = [&] {
        CollectionHolderComponent& holder = game.First<CollectionHolderComponent>();
        game.Hub().onAddCollectionItemToHolder(holder.collectionDatabase->items.at(0), &holder);
    };
    find();
    const int buffed = game.Carrier().currentItemCapacity;
    EXPECT_GT(buffed, capacity);
    find();
    EXPECT_FALSE(game.Hub().getHasUpgradableCollectionItem());
    // The database has no such id, so the restart must drop this entry and leave one below.
    game.Saved<PlayerInGameSaveData>().collection->items.push_back(
        std::make_shared<CollectionItemSaveData>("gone", 1, 0));

    game.Restart();
    EXPECT_EQ(game.Carrier().currentItemCapacity, buffed);
    find();
    EXPECT_TRUE(game.Hub().getHasUpgradableCollectionItem());
    const auto& saved = game.Saved<PlayerInGameSaveData>().collection->items;
    ASSERT_EQ(saved.size(), 1u);
    // One find brought the item and two more came on top, hence the 2.
    EXPECT_EQ(*saved[0], CollectionItemSaveData("testSack", 1, 2));
}

}  // namespace
}  // namespace Velmora
