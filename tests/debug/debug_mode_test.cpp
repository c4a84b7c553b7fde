/*
 * Plays the debug menu through touches, button presses and typed keys, then checks what the
 * screen, the save and the ad service show for it. The first two tests cover the login: a corner
 * is held, a password is typed, and it is compared with an encrypted one that the game downloads
 * from a loopback server. The others share a fixture that starts debug mode directly and leaves
 * the menu open, so their first press already reaches a command. DebugMenu toggles the menu, so a
 * test that presses it must keep count of whether the menu is open.
 */
#include "app/game_main.h"
#include "debug/mode/cryptography.h"
#include "debug/mode/debug_system.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "engine/widgets/input_field.h"
#include "model/components/player_input_component.h"
#include "model/economy/currency_definition.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"
#include "services/ads/advertizement_utility.h"
#include "support/loopback_server.h"
#include "support/playtest.h"
#include "support/services.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string password = "deep down";

// The pair is made on the first call and kept for the whole run. The sheet's text and the private
// key in the content must come from the same pair, or decryption fails.
const Cryptography::RSAKeyPair& Key() {
    static const Cryptography::RSAKeyPair key = Cryptography::CreateRSAKey();
    return key;
}

// Points the spreadsheet address at the loopback server and sets the sheet's ID and the private
// key. The doubled braces are escapes for fmt, which leaves single ones in the JSON. The key is
// pasted in as it is, so it must hold no character that JSON would need escaped.
PlaytestSetup WithSheet(const LoopbackServer& server, const std::string& privateKey) {
    return {.floor = {"P . ."},
            .content =
                fmt::format(R"({{"SpreadSheetSettings": {{"baseAddress": "{}"}}, "DebugAccess": {{"type": "DebugAccess",
                                       "DEBUGSYSTEM_LOGINPASS_SHEETID": "abc", "PRIVATE_KEY": "{}"}}}})",
                            server.Address(), privateKey)};
}

void HoldCorner(Playtest& game, float seconds) {
    game.Down({20, 20});
    game.Wait(seconds);
    game.Up();
}

// Typing adds to what the field already holds, which the second attempt of the login test relies
// on. The wait leaves some frames for the answer to arrive and be handled.
void Submit(Playtest& game, const std::string& typed) {
    game.Press("Password");
    game.Type(typed);
    game.Press("Submit");
    game.Wait(0.2f);
}

TEST(DebugMode, OpensWithTheRightPasswordOnly) {
    // The sheet is a single quoted CSV cell that holds the password encrypted with the public key.
    const LoopbackServer server('"' + Cryptography::Encrypt(Key().publicKey, password) + "\"\n");
    Playtest game{WithSheet(server, Key().privateKey)};
    std::string logged;
    // The handler writes to a local variable by reference, so it is taken off under the same key
    // at the end of the test.
    Log::OnEntry().Add(&game.log, [&](const LogEntry& entry) { logged += entry.message; });

    // Two holds of 9 seconds make 18 in all and still open nothing, so the time does not add up
    // over separate touches. One hold of 10.1 seconds is enough.
    HoldCorner(game, 9);
    HoldCorner(game, 9);
    EXPECT_FALSE(game.HasButton("Submit"));
    HoldCorner(game, 10.1f);
    // The extra space makes the password wrong, which shows that the input is compared exactly and
    // not trimmed.
    Submit(game, password + " ");
    EXPECT_TRUE(game.Shows("Invalid Password."));
    EXPECT_FALSE(game.Shows(password));
    EXPECT_FALSE(game.Hub().getIsDebugMode());

    // The refused text is still in the field. Backspace removes the space and leaves the right
    // password, so the next Submit has nothing to type.
    game.Press("Password");
    game.Key("Backspace");
    Submit(game, "");
    EXPECT_TRUE(game.Shows("Complete!"));
    EXPECT_TRUE(game.Hub().getIsDebugMode());
    // The space after the last "sheet" is the one that ends the path in an HTTP request line, so
    // this also checks that nothing follows the query.
    EXPECT_THAT(server.Requests().at(0).line, HasSubstr("/d/abc/gviz/tq?tqx=out:csv&sheet=sheet "));
    EXPECT_THAT(logged, testing::AllOf(HasSubstr("DEBUGMODE START"), testing::Not(HasSubstr(password))));

    game.Press("Cancel");
    // Once debug mode is on, the same hold no longer brings up the login.
    HoldCorner(game, 10.1f);
    EXPECT_FALSE(game.HasButton("Submit"));
    for (bool isShown : {true, false}) {
        game.Press("DebugMenu");
        game.Wait(1.5f);
        EXPECT_EQ(game.Shows("GetCoin"), isShown);
    }
    Log::OnEntry().RemoveAll(&game.log);
}

TEST(DebugMode, StaysLockedWithoutAKeyOrAUsableSheet) {
    // Encrypted for a different pair, so the private key in the content does not fit it.
    const std::string foreign = Cryptography::Encrypt(Cryptography::CreateRSAKey().publicKey, "");
    // Each case is the server's body, its status and whether the content has a private key.
    const std::tuple<std::string, int, bool> cases[] = {
        {"", 200, false}, {"", 404, true}, {"", 200, true}, {"<html>", 200, true}, {foreign, 200, true}};
    for (const auto& [body, status, hasKey] : cases) {
        SCOPED_TRACE(body);
        const LoopbackServer server(body, status);
        Playtest game{WithSheet(server, hasKey ? Key().privateKey : "")};
        HoldCorner(game, 10.1f);
        Submit(game, "");
        EXPECT_FALSE(game.Hub().getIsDebugMode());
        // Without a private key the game sends no request and logs no error. In the other cases it
        // does ask the server, and the unusable answer is logged as an error.
        EXPECT_EQ(server.Requests().empty(), !hasKey);
        EXPECT_EQ(game.log.TakeErrors().empty(), !hasKey);
    }
}

struct DebugCommands : testing::Test {
    Playtest game{{.floor = {"P . . ? . D . . . L"}, .quests = true}};

    // Needs neither sheet nor password, as debug mode is started directly. The wait lets the menu
    // finish opening before a test presses anything in it.
    DebugCommands() {
        game.Main().debugSystem->StartDebugMode();
        game.Press("DebugMenu");
        game.Wait(2);
    }

    // Sends the keys one by one, since the fields act on each change. The braces make a
    // one-character string of each key.
    void Type(const std::string& field, const std::string& keys) {
        game.Press(field);
        for (const char key : keys) game.Type({key});
    }

    int Amount(const std::string& currency) const {
        return game.Hub().getCurrencyCount(Assets::Find<CurrencyDefinition>(currency));
    }
};

TEST_F(DebugCommands, NumberFieldsActOnEachKeystroke) {
    const int tokens = Amount("Token"), coins = Amount("CoinQuarry");
    Type("AddToken", "12");
    Type("GetCoin", "100");
    // Each keystroke acts on the whole text so far: "12" gives 1 and then 12, which is 13, and
    // "100" gives 1 + 10 + 100 = 111.
    EXPECT_EQ(Amount("Token") - tokens, 13);
    EXPECT_EQ(Amount("CoinQuarry") - coins, 111);

    Type("GetTNT", "77");
    Type("GetCapacity", "500");
    // Capacity is set rather than added. Typing 5, 50 and 500 would add up to at least 555, which
    // the upper limit of 550 rules out.
    EXPECT_GT(game.First<NaturalResourceCollectorComponent>().currentItemCapacity, 500);
    EXPECT_LT(game.First<NaturalResourceCollectorComponent>().currentItemCapacity, 550);
    Type("GetCoal", "3");
    EXPECT_EQ(game.Find("DropItemComponent").size(), 3u);
    game.Press("DebugMenu");
    game.Restart();
    // 7 and then 77 make 84, and the sum is still shown after the restart.
    EXPECT_TRUE(game.Shows("84"));
}

TEST_F(DebugCommands, TimeStopsAndSpeedsUpButNeverRunsBackwards) {
    // The lone "-" is not a whole number, and "-2" is one but is refused as a time scale. That
    // makes two errors in this order, and the scale stays at 1.
    Type("TileScale", "-2");
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("whole number"), HasSubstr("time scale")));
    EXPECT_EQ(Time::Scale(), 1);
    // The first Backspace leaves "-" and brings its error again, which is dropped here. The second
    // empties the field, which counts as 0 and stops time.
    game.Key("Backspace");
    game.log.TakeErrors();
    game.Key("Backspace");
    EXPECT_EQ(Time::Scale(), 0);
    game.Type("3");
    EXPECT_EQ(Time::Scale(), 3);
    // The button switches between 0 and 1. The second press goes back to 1, not to the 3 that was
    // typed before.
    for (float scale : {0.0f, 1.0f}) {
        game.Press("Stop Game");
        EXPECT_EQ(Time::Scale(), scale);
    }
}

TEST_F(DebugCommands, GrantItemsAndEndTheirTime) {
    game.Press("GoldenPickaxe");
    game.Press("Scooter");
    EXPECT_GT(game.First<NaturalResourceCollectorComponent>().specialEfficiency, 1);
    EXPECT_TRUE(game.First<MoveComponent>().isRiding);
    EXPECT_EQ(game.Saved<PlayerInGameSaveData>().purchaseItems->items.size(), 2u);

    // A copy of the shared pointer, so the record can still be read if the command changes the
    // list.
    const auto found =
        game.Saved<PlayerInGameSaveData>().fieldItems->items.emplace_back(std::make_shared<FieldItemSaveData>());
    game.Press("Finish ItemTime");
    // The command does not end the items at once but moves their end to a few seconds from now:
    // 3.9 to 5.1 here, and 4.9 to 5.1 for the time without ads.
    EXPECT_NEAR((found->finishTime.ToDateTime() - Time::Now()).TotalSeconds(), 4.5, 0.6);
    EXPECT_NEAR((FromBinaryDate(game.Saved<AdsSaveData>().noAdsDepriveDate) - Time::Now()).TotalSeconds(), 5, 0.1);
}

TEST_F(DebugCommands, ReachTheSystemsAndTheServices) {
    game.Press("Clear Quest");
    EXPECT_TRUE(game.RunUntil([&] { return game.SavedFloor().quest->clearedQuestIDs.size() == 1; }));
    game.Press("Get RandomCollection");
    game.Wait(2);
    EXPECT_EQ(game.Saved<PlayerInGameSaveData>().collection->items.size(), 1u);
    game.Press("Get RandomItem");
    EXPECT_FALSE(game.Find("FieldItemComponent").empty());
    game.Press("Show FloorMap");
    EXPECT_TRUE(game.RunUntil([&] { return game.HasButton("CloseFloors"); }));

    // The list may already hold earlier calls, so its growth is compared. The two buttons together
    // add one call.
    const size_t adCalls = ServiceCalls("ads").size();
    game.Press("Mediation Debugger");
    game.Press("Request Permission");
    EXPECT_EQ(ServiceCalls("ads").size(), adCalls + 1);

    auto& forced = game.Main().advertizementUtility->forcedInterstitialInfo;
    forced.isShowInterstitial = forced.isClearQuest = true;
    game.Press("Show Inst");
    // The menu is closed while the ad is dealt with and opened again for the next button.
    game.Press("DebugMenu");
    CloseAd(game);
    game.Press("DebugMenu");
    // One button switches all three settings together: the first press turns them off and the
    // second turns them on again.
    for (bool isOn : {false, true}) {
        game.Press("Inst Off");
        EXPECT_EQ(forced.isPlay, isOn);
        EXPECT_EQ(game.Saved<AdsSaveData>().isShowBanner, isOn);
        EXPECT_EQ(game.Saved<TutorialSaveData>().isAllReadyShowShopButton, isOn);
    }
}

TEST_F(DebugCommands, ClearTheFloorAndStartAfresh) {
    game.Press("Clear Floor");
    EXPECT_TRUE(game.SavedFloor().isClear);
    game.Wait(6);
    game.Press("DeleteSave AndReset");
    game.WaitUntilReady();
    EXPECT_FALSE(game.SavedFloor().isClear);

    // The menu now acts on the new scene.
    Type("GetCoin", "7");
    // Compares the total and not a difference, so it also shows that no coins were left over from
    // the deleted save.
    EXPECT_EQ(Amount("CoinQuarry"), 7);
}

TEST_F(DebugCommands, TheErrorViewerKeepsThreeExceptions) {
    Log::Error("#plain");
    // Of five exceptions the viewer keeps the first and the two latest, with the newest on top, so
    // "#B" and "#C" drop out.
    for (const char* message : {"#A", "#B", "#C", "#D", "#E"}) Log::Exception(TracedError(message));
    game.log.TakeErrors();
    game.RunFrames();
    std::vector<std::string> shown = game.Texts();
    // The mark picks the messages out of all the texts on screen. "#plain" carries it too, so its
    // absence from the result shows that an ordinary error is not listed.
    std::erase_if(shown, [](const std::string& text) { return !text.starts_with('#'); });
    EXPECT_THAT(shown, ElementsAre("#E", "#D", "#A"));

    game.Press("#D");
    // GoogleTest puts the code of a test into a function named TestBody, so this name appears once
    // the stack trace is open.
    EXPECT_TRUE(game.Shows("TestBody"));
    game.Press("CloseStackTrace");
    EXPECT_FALSE(game.Shows("TestBody"));
}

}  // namespace
}  // namespace Velmora
