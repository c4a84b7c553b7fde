/*
 * Plays the shop, its limited sales and its timed items, and checks goods, tokens, ads and whether
 * play is blocked. ShopGame opens sections through the hub, taps cards by name and reads balances,
 * with a wait after each step for the menus to settle. The clock is moved to reach the daily
 * reset, the end of a sale and the end of its pause. Restarts and reloads show which of these
 * states are saved.
 */
#include <gmock/gmock.h>

#include "app/game_main.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "model/definitions/explosive_item_attribute.h"
#include "model/definitions/purchase_price_off.h"
#include "model/economy/product_definition.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/purchasing_save_data.h"
#include "services/ads/advertizement_utility.h"
#include "support/playtest.h"
#include "support/services.h"
#include "views/menus/shop/shop_canvas.h"
#include "views/menus/shop/shop_goods_panel.h"
#include "views/menus/shop/shop_panel.h"

namespace Velmora {
namespace {

struct ShopGame : Playtest {
    ShopGame() : Playtest({"P . . c"}) {}

    static Ref<CurrencyDefinition> Token() { return Assets::Find<CurrencyDefinition>("Token"); }
    int Tokens() const { return Hub().getCurrencyCount(Token()); }
    int Tnt() const { return Hub().getExplosiveCount(Assets::Find<ExplosiveItemAttribute>("TNT")); }
    ShopCanvas& Shop() const { return *Scenes::FindFirst<ShopCanvas>(); }
    // Expected to be 8 while the shop or a sale is open and 0 once they have given way.
    int Order() const { return Shop().Self().Get<Canvas>()->sortingOrder; }
    int SaleButtons() const { return Shop().saleButtonsParent->ChildCount(); }

    void Open(int section) {
        Hub().onShowShopPanel(section);
        Wait(0.5f);
    }
    void PressAndWait(const std::string& label) {
        Press(label);
        Wait(0.8f);
    }
    // Finds a card by the name of its button's parent and taps the screen there, so a card that
    // refuses presses can be tried as well. A missing card marks the test as failed but lets it
    // run on.
    void Buy(const std::string& card) {
        for (const VisibleButton& button : OnScreen().buttons) {
            if (button.object->Parent()->name != card) continue;
            Tap(button.tapPoint);
            return Wait(0.5f);
        }
        ADD_FAILURE() << card << " is not on screen";
    }
    void StartSale(const std::string& name) {
        Hub().onStartPriceOff(Assets::Find<PurchasePriceOff>(name));
        Wait(0.5f);
    }
};

TEST(Shop, SellsTntOnThePrintedTermsAndGivesOneForAnAd) {
    ShopGame game;
    game.Hub().onSetCurrency(game.Token(), 950);
    game.Open(1);
    const int before = game.Tnt();

    // The numbers are running totals. From 950 tokens the crate takes 600 for 25 TNT, the bundle
    // 300 for 10 more and the single 40 for one, which leaves 36 TNT and 10 tokens.
    for (auto [card, tnt, tokens] : {std::tuple{"TntCrate", 25, 350}, {"TntBundle", 35, 50}, {"TntSingle", 36, 10}}) {
        game.Buy(card);
        EXPECT_EQ(game.Tnt() - before, tnt) << card;
        EXPECT_EQ(game.Tokens(), tokens) << card;
        game.PressAndWait("YouGotOk");
    }
    // The 10 tokens left don't cover the price of 40, so nothing may be sold.
    game.Buy("TntSingle");
    EXPECT_FALSE(game.Shows("You got"));

    // An ad closed early earns nothing, and the count stays at 36. Only the one watched to its end
    // brings it to 37.
    game.Buy("TntForAd");
    CloseAd(game);
    game.Wait(4);
    EXPECT_EQ(game.Tnt() - before, 36);
    game.Buy("TntForAd");
    WatchAd(game);
    game.Wait(0.5f);
    EXPECT_EQ(game.Tnt() - before, 37);
    EXPECT_TRUE(game.Shows("You got"));
}

// The packaged goods must be shown as cards, but nothing sells them: they come after every good that can be had, in
// the scroll's order, and each says that it is not sold.
TEST(Shop, EveryGoodThatCanBeHadComesBeforeThoseThatAreOnlyShown) {
    ShopGame game;
    const std::vector<Ref<ShopEachRootPanel>>& sections = game.Shop().shopPanel->shopEachRootPanels;
    std::string firstShown;
    int canBeHad = 0, onlyShown = 0;
    for (size_t index = 0; index < sections.size(); ++index) {
        if (index > 0) EXPECT_LT(sections[index - 1]->Self().SiblingIndex(), sections[index]->Self().SiblingIndex());
        for (const ShopEachRoot& root : sections[index]->shopEachRoots)
            for (const Ref<ShopGoodsPanel>& card : root.shopGoodsPanels) {
                // A card without an item ID is one that is only shown. From the first of these on,
                // firstShown is set and a later card that can be had fails the check below.
                if (card->itemId.empty()) {
                    ++onlyShown;
                    if (firstShown.empty()) firstShown = card->Self().name;
                    EXPECT_EQ(card->priceTexts.at(0)->PlainText(), "Not sold") << card->Self().name;
                    continue;
                }
                ++canBeHad;
                EXPECT_EQ(firstShown, "") << card->Self().name << " can be had";
            }
    }
    EXPECT_EQ(canBeHad, 7);
    EXPECT_EQ(onlyShown, 15);
}

TEST(Shop, ADailyOfferRunsOutStaysUsedAndReturnsAtMidnight) {
    ShopGame game;
    EXPECT_FALSE(game.HasButton("ShopButton"));
    game.Open(0);
    const int before = game.Tokens();
    // The first claim is free and the next two each cost an ad. All three give 10 tokens.
    for (int claim = 1; claim <= 3; ++claim) {
        game.Buy("DailyTokens");
        ASSERT_EQ(IsAdShowing(game), claim > 1);
        if (claim > 1) WatchAd(game);
        game.Wait(0.5f);
        game.PressAndWait("YouGotOk");
        EXPECT_EQ(game.Tokens() - before, 10 * claim);
        game.Wait(4);
    }

    // The used-up offer must outlast both a reload of the scene and a restart of the game, and a
    // tap on it must not open an ad.
    game.ReloadScene();
    game.PressAndWait("ShopButton");
    EXPECT_TRUE(game.Shows("SOLD OUT"));
    game.Restart();
    game.PressAndWait("ShopButton");
    EXPECT_TRUE(game.Shows("SOLD OUT"));
    game.Buy("DailyTokens");
    EXPECT_FALSE(IsAdShowing(game));

    // Fifteen hours take the clock just past midnight, as the almost full day on the new countdown
    // shows. The claim after it is free again and brings the total to 40.
    game.MoveClock(15 * 3600);
    game.Wait(7);
    EXPECT_TRUE(game.Shows("Reset: 23h 59m"));
    game.Buy("DailyTokens");
    EXPECT_EQ(game.Tokens() - before, 40);
}

TEST(Shop, CardsTakeNoPressesOffline) {
    ShopGame game;
    game.SetNetwork(false);
    game.Open(0);
    const int before = game.Tokens();
    EXPECT_FALSE(game.Shows("FREE"));
    // The tap still lands on the card, so it is the card that refuses it while there is no
    // network.
    game.Buy("DailyTokens");
    EXPECT_EQ(game.Tokens(), before);

    game.SetNetwork(true);
    // The cards need a moment to notice that the network is back.
    game.RunFrames(2);
    game.Buy("DailyTokens");
    EXPECT_EQ(game.Tokens(), before + 10);
}

TEST(Shop, PlayStaysBlockedWhileOneMenuReplacesAnother) {
    ShopGame game;
    // True if play stays blocked for the whole 1.5 seconds. A single playable moment in that time
    // is enough to fail.
    const auto staysBlocked = [&] { return !game.RunUntil([&] { return game.Stat().playable; }, 1.5f); };
    game.Open(0);
    game.StartSale("TntSale");
    EXPECT_TRUE(staysBlocked());
    EXPECT_EQ(game.Order(), 8);

    // Pressed without a wait, so the sale is still closing when the shop opens. The end of the old
    // menu must not release play under the new one.
    game.Press("CloseSale");
    game.Open(4);
    EXPECT_TRUE(staysBlocked());
    EXPECT_EQ(game.Order(), 8);
    EXPECT_TRUE(game.Shows("5,500"));

    game.Press("CloseShop");
    game.Hub().onShowExplosiveAddPanel(0);
    EXPECT_TRUE(staysBlocked());
    EXPECT_EQ(game.Order(), 0);

    // The end of a camera flight, under the shop.
    game.Open(0);
    // Sets play free from outside while the shop is open. The shop must block it again within a
    // frame and release it only when closed.
    game.Hub().onChangePlayable(true);
    game.RunFrames(1);
    EXPECT_TRUE(staysBlocked());
    game.PressAndWait("CloseShop");
    EXPECT_TRUE(game.Stat().playable);
}

TEST(Sales, TwoRunAtOnceAndEachPausesForTwoDays) {
    ShopGame game;
    // Three different sales are started, one of them twice, but no more than two may run at once.
    for (const char* name : {"TntSale", "TntSale", "PickaxeDaySale", "ScooterHourSale"}) game.StartSale(name);
    EXPECT_EQ(game.SaleButtons(), 2);
    EXPECT_TRUE(game.Shows("Golden Day"));
    EXPECT_TRUE(game.Shows("Unavailable"));

    game.Restart();
    EXPECT_TRUE(game.Stat().playable);
    EXPECT_TRUE(game.Shows("1h 59m"));
    EXPECT_TRUE(game.Shows("29m "));
    game.PressAndWait("SaleButton");
    EXPECT_TRUE(game.Shows("Big Bang"));
    game.PressAndWait("CloseSale");
    EXPECT_TRUE(game.Stat().playable);

    // Half an hour ends the sale that had 29 minutes left and leaves the longer one running.
    game.MoveClock(1800);
    game.Wait(1.1f);
    EXPECT_EQ(game.SaleButtons(), 1);
    // The steps add up with the half hour above: the first try comes 47.5 hours after the sale
    // began and is refused, the second after 48.5 hours and is accepted.
    for (auto [hours, buttons] : {std::pair{47, 0}, {1, 1}}) {
        game.MoveClock(hours * 3600);
        game.Wait(1.1f);
        game.StartSale("TntSale");
        EXPECT_EQ(game.SaleButtons(), buttons) << hours;
    }
}

TEST(Sales, AnInterstitialIsFollowedByTheNoAdsSale) {
    ShopGame game;
    game.Main().advertizementUtility->onShowInterstitial();
    // The offer follows after a delay: there is no button yet after 0.8 seconds, but the sale is
    // up by 1.8.
    game.Wait(0.8f);
    EXPECT_EQ(game.SaleButtons(), 0);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("No forced ads"));
}

TEST(TimedItems, ANewGrantReplacesTheEndAndKeepsTheProduct) {
    ShopGame game;
    const auto& items = game.Saved<PlayerInGameSaveData>().purchaseItems->items;
    game.Hub().onSetPurchaseItemProductionSaveData(
        "Scooter", 3600, Assets::Find<PurchasePriceOff>("ScooterHourSale")->productDefinition);
    // The same item again, now without a product. The end is replaced and not extended, so 60
    // seconds remain and not 3660, and the product of the first grant stays.
    game.Hub().onSetPurchaseItemSaveData("Scooter", 60);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->productId, "sale_scooter_hour");
    EXPECT_NEAR((items[0]->finishTime.ToDateTime() - game.clock.now).TotalSeconds(), 60, 1);

    game.MoveClock(61);
    game.Restart();
    // One second past its end the item is gone after the restart. The list is looked up afresh
    // here and not through the reference taken before it.
    EXPECT_TRUE(game.Saved<PlayerInGameSaveData>().purchaseItems->items.empty());
}

}  // namespace
}  // namespace Velmora
