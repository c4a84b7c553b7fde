/*
 * Plays through buying upgrades in the camp: by the menu that opens on the upgrade pad, by
 * watching an ad, and on a pad that takes coins directly. Coins are handed out through the hub,
 * the player is brought to the pad, and the purchase is read back from the purse, the saved levels
 * and the labels on screen. The last test covers the tutorial, where the buildings stay shut until
 * their events are raised.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "model/components/fuel_tank_component.h"
#include "model/components/menu_components.h"
#include "model/components/money_exchanger_component.h"
#include "model/components/release_point.h"
#include "model/components/storage_component.h"
#include "model/components/upgrade_area_component.h"
#include "model/economy/currency_definition.h"
#include "model/economy/upgrade_type.h"
#include "support/camp.h"
#include "views/menus/upgrade_canvas.h"

namespace Velmora {
namespace {

bool IsMenuOpen(const Camp& game) { return game.First<UpgradeUIManagerComponent>().canvas->panelSwitch.IsShowing(); }

TEST(Upgrades, AreBoughtUpToTheFloorsCapAndOutlastARestart) {
    Camp game;
    game.Hub().onIncreaseCurrency(game.Coin(), 45);
    const int power = game.Carrier().currentCollectEfficiency;
    game.GoToUpgradePad();
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("Lv 0"));
    game.Press("UpgradePickaxe");
    // The first level costs 40 of the 45 coins.
    EXPECT_EQ(game.Coins(), 5);
    // The level bought, which a quest for the pickaxe counts, stands on its card.
    EXPECT_TRUE(game.Shows("Lv 1"));
    EXPECT_GT(game.Carrier().currentCollectEfficiency, power);

    const UpgradeCanvas& menu = *game.First<UpgradeUIManagerComponent>().canvas;
    // Calls the handler directly, past whatever the button itself would hold back. Five coins do
    // not pay for the next level, so it must stay at 1.
    menu.OnPlayerPickaxeButtonClicked();
    EXPECT_EQ(game.Stat().FindUpgrade("PlayerPickaxe")->level, 1);

    game.Hub().onIncreaseCurrency(game.Coin(), 100'000);
    game.Wait(0.5f);
    game.Press("UpgradePickaxe");
    // Noted after the second level is bought. The click that follows comes at the cap, and the
    // comparison after the restart shows that it took nothing.
    const int coins = game.Coins();
    menu.OnPlayerPickaxeButtonClicked();
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("MAX") && game.Shows("Lv 2"));

    const int upgradedPower = game.Carrier().currentCollectEfficiency;
    game.Restart();
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_EQ(game.Stat().FindUpgrade("PlayerPickaxe")->level, 2);
    EXPECT_EQ(game.Carrier().currentCollectEfficiency, upgradedPower);
}

TEST(Upgrades, TheMenuStaysOpenOnlyWhileThePlayerEndsUpOnThePad) {
    Camp game;
    game.GoToUpgradePad();
    ASSERT_TRUE(IsMenuOpen(game));
    const Ref<SceneObject> player = game.Carrier().owner->transform;
    const Vec3 onPad = player->Position();
    const Vec3 offPad = onPad - Axis::forward * 4.0f;
    // Off the pad and back within a tenth of a second. The menu must go by where he ends up, so a
    // close begun by the brief exit may not win.
    player->SetPosition(offPad);
    game.Wait(0.1f);
    player->SetPosition(onPad);
    game.Wait(2);
    EXPECT_TRUE(IsMenuOpen(game));

    game.Press("CloseUpgrades");
    game.Wait(1);
    EXPECT_FALSE(IsMenuOpen(game));
    // Closing by the button must not keep the menu from opening on the next visit.
    game.GoToUpgradePad();
    EXPECT_TRUE(IsMenuOpen(game));
    game.Walk(offPad);
    game.Wait(1);
    EXPECT_FALSE(IsMenuOpen(game));
}

TEST(Upgrades, AdsPayByThePowerOfThePickaxes) {
    Camp game;
    game.GoToUpgradePad();
    game.Wait(0.5f);
    game.Press("AdCoins");
    game.Stat().FindUpgrade("PlayerPickaxe")->currentUpgradeValue = 400;
    game.Stat().FindUpgrade("MinerPickaxe")->currentUpgradeValue = 300;
    // Pressing the button pays nothing yet: the coins come only after the ad has run and been
    // closed.
    EXPECT_EQ(game.Coins(), 0);
    game.Wait(6);
    game.Press("CloseAd");
    game.Wait(0.5f);
    EXPECT_EQ(game.Coins(), 300);
    EXPECT_EQ(game.Hub().onGetInterstitialRewardCoin().amount, 45);
}

// The pad's storage starts at level 0 and its level 1 asks for 50. Of 80 coins 30 must be left,
// though he stands there for two seconds and the pad could go on draining.
TEST(Upgrades, AMachinePadDrainsEvenACheapLevelAndNoMore) {
    Camp game(100, {{"machine.json", R"({"UpgradePad": {
        "EntityComponent": {"components": {"UpgradeAreaComponent": {
            "upgradeType": "Machine", "currency": "CoinQuarry", "targetUpgradeObject": "Store",
            "requireImage": "Pad/Icon", "requireText": "Price", "groundRenderer": "Pad/Face"}}},
        "children": {"Price": {"Text": {}}, "Store": {"EntityComponent": {"components": {"StorageComponent": {
            "storageType": {"levelInfos": [{}, {"require": 50}]}}}}}}}})"}});
    game.Hub().onUpgradedStorage = {};
    game.Hub().onIncreaseCurrency(game.Coin(), 80);
    game.GoToUpgradePad();
    game.Wait(2);
    EXPECT_EQ(game.First<UpgradeAreaComponent>().targetUpgradeStorage->storageLevel, 1);
    EXPECT_EQ(game.Coins(), 30);
    // A pad of the Machine type takes its coins on the spot and opens no menu.
    EXPECT_FALSE(IsMenuOpen(game));
}

TEST(CampTutorial, BuildingsWaitForTheirQuestsAndEndAtFullSize) {
    Playtest game{{.content = R"({"ResourcesData": {"sellStoneFirstQuest": "TutorialSellOre"}})"}};
    const Ref<SceneObject> drill = game.First<FuelTankComponent>().tutorialPopObjects.at(0);
    const Ref<SceneObject> lift = game.First<MoneyExchangerComponent>().owner->transform;
    const Ref<SceneObject> pad = game.First<UpgradeAreaComponent>().owner->transform;
    // Whether the drill, the lift and the pad can be used, in that order. The lift has no collider
    // to ask here: it counts as open while isExchanging is false.
    const auto isOpen = [&] {
        return std::array{game.First<CoalReleasePointComponent>().collider->IsEnabled(), !game.Stat().isExchanging,
                          game.First<UpgradeAreaComponent>().collider->IsEnabled()};
    };
    EXPECT_EQ(isOpen(), (std::array{false, false, false}));
    GameEvent& hub = game.Hub();
    for (const auto& [building, reveal] : {std::pair{drill, &hub.onTutorialLookAtDrill},
                                           {lift, &hub.onTutorialLookElevator},
                                           {pad, &hub.OnTutorialLookAtUpgradeArea}}) {
        // Checked just before each building's own event, so this also shows that revealing one
        // leaves the next hidden.
        EXPECT_EQ(building->LocalScale().x, 0) << building->name;
        (*reveal)(false);
        game.Wait(4);
        // Exactly 1: a reveal that stopped just short would leave the building slightly small for
        // good.
        EXPECT_EQ(building->LocalScale().x, 1) << building->name;
    }
    EXPECT_EQ(isOpen(), (std::array{true, true, true}));
}

}  // namespace
}  // namespace Velmora
