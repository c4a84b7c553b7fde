/*
 * Watches the HUD while its values move: counters that count up, pop-ups that take each other's
 * place, a quest bar whose solid fill keeps to its number, and a settings menu that stops play
 * while open. The tests send values through the hub or straight to a canvas and look part-way as
 * well as at the end; a restart shows what is kept.
 */
#include <gmock/gmock.h>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "model/components/hud_components.h"
#include "model/display/pop_up_parameter.h"
#include "support/playtest.h"
#include "views/hud/currency_canvases.h"
#include "views/hud/quest_canvas.h"

namespace Velmora {
namespace {

TEST(CurrencyCounters, EachCountsUpToItsOwnCurrencyAndThePlusOpensTheTokenOffers) {
    Playtest game{"P ."};
    const auto& coins = game.First<CoinUIComponent>();
    const auto& tokens = game.First<TokenUIComponent>();
    game.Hub().onIncreaseCurrency(coins.currency, 1290);
    game.Hub().onIncreaseCurrency(tokens.tokenCurrency, 40);
    game.Wait(0.15f);
    // Half of 1290 is 645, so the count runs for about 0.3 seconds; the band of 150 keeps the text
    // below 1000, where it is still a plain number that stoi can read.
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
    // Delayed by 0.5 seconds, this one is not up at 0.4, where "second" shows, but is at 0.8; by
    // 2.0 it has faded, and "first" is never seen.
    game.Hub().onShowPopUpUI({.text = "late", .delay = 0.5f});
    game.Hub().onShowPopUpUI({.text = "first"});
    game.Hub().onShowPopUpUI({.text = "second"});
    for (const std::string expected : {"second", "late", "", ""}) {
        game.Wait(expected.empty() ? 1.2f : 0.4f);
        for (const char* text : {"first", "second", "late"}) EXPECT_EQ(game.Shows(text), text == expected) << text;
    }
}

// The count text steps in whole numbers while the fill glides, so a step of one shows its old number to the end.
TEST(QuestBar, ItsSolidFillShowsWhatTheNumberShowsWhileBothCount) {
    Playtest game{"P ."};
    QuestCanvas& bar = *game.First<QuestUIComponent>().questCanvas;
    const auto shownFraction = [&] {
        const std::string text = bar.countText->PlainText();
        return std::stof(text.substr(0, text.find('/'))) / std::stof(text.substr(text.find('/') + 1));
    };
    bar.ShowUI({.title = "Mine the coal", .currentCount = 0, .maxCount = 2});
    game.Wait(0.1f);
    EXPECT_EQ(bar.countedFill->fillAmount, 0);

    bool sweptAhead = false;
    for (const int target : {1, 2, 0}) {
        bar.UpdateUI({.title = "Mine the coal", .currentCount = target, .maxCount = 2});
        for (int frame = 0; frame < 30; ++frame) {
            game.RunFrames();
            EXPECT_FLOAT_EQ(bar.countedFill->fillAmount, shownFraction()) << "frame " << frame << " to " << target;
            // The gliding fill must part from the solid one at some point, or the equality above
            // would also hold for a bar that does not glide at all.
            sweptAhead |= bar.fillBar->fillAmount != bar.countedFill->fillAmount;
        }
        EXPECT_FLOAT_EQ(bar.countedFill->fillAmount, target / 2.0f);
    }
    EXPECT_TRUE(sweptAhead);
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
    // SoundVolume moves only the sound effects; the music keeps the value read before the menu
    // opened.
    EXPECT_EQ(game.Hub().getBGMVolume(), music);
    EXPECT_NE(game.Hub().getIsValidVibration(), vibrated);
}

}  // namespace
}  // namespace Velmora
