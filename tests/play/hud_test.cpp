#include <gmock/gmock.h>

#include "engine/widgets/text.h"
#include "model/components/hud_components.h"
#include "model/display/pop_up_parameter.h"
#include "support/playtest.h"
#include "views/hud/currency_canvases.h"

namespace Velmora {
namespace {

TEST(CurrencyCounters, EachCountsUpToItsOwnCurrencyAndThePlusOpensTheTokenOffers) {
    Playtest game{"P ."};
    const auto& coins = game.First<CoinUIComponent>();
    const auto& tokens = game.First<TokenUIComponent>();
    game.Hub().onIncreaseCurrency(coins.currency, 1290);
    game.Hub().onIncreaseCurrency(tokens.tokenCurrency, 40);
    game.Wait(0.15f);
    EXPECT_NEAR(std::stoi(coins.canvas->countText->text), 645, 150);
    game.Wait(0.3f);
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"1.2K", "40"}));

    game.Restart();
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"1.2K", "40"}));
    int section = -1;
    game.Hub().onShowShopPanel.Set([&](int index) { section = index; });
    game.Press("AddTokens");
    EXPECT_EQ(section, 4);
}

TEST(PopUps, TheLatestReplacesTheLastAndThenFades) {
    Playtest game{"P ."};
    game.Hub().onShowPopUpUI({.text = "late", .delay = 0.5f});
    game.Hub().onShowPopUpUI({.text = "first"});
    game.Hub().onShowPopUpUI({.text = "second"});
    for (const std::string expected : {"second", "late", "", ""}) {
        game.Wait(expected.empty() ? 1.2f : 0.4f);
        for (const char* text : {"first", "second", "late"}) EXPECT_EQ(game.Shows(text), text == expected) << text;
    }
}

TEST(SettingsMenu, BlocksPlayAndItsChangesAreKept) {
    Playtest game{"P ."};
    const bool vibrated = game.Hub().getIsValidVibration();
    const float music = game.Hub().getBGMVolume();
    game.Press("Settings");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Stat().playable);
    EXPECT_TRUE(game.Stat().currentOpenUI);

    game.Press("SoundVolume");
    game.Press("VibrationSwitch");
    game.Press("OK");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Stat().playable);
    EXPECT_FALSE(game.Stat().currentOpenUI);

    game.Restart();
    EXPECT_NEAR(game.Hub().getSEVolume(), 0.5f, 0.05f);
    EXPECT_EQ(game.Hub().getBGMVolume(), music);
    EXPECT_NE(game.Hub().getIsValidVibration(), vibrated);
}

}  // namespace
}  // namespace Velmora
