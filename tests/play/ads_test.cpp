/*
 * Plays whole games to check when ads appear, what they pay and what they report. A timer counts
 * towards the end of a play period and, if an interval has given permission by then, a countdown
 * leads into a forced ad; other interstitials and rewarded ads are asked for directly. The tests
 * shorten the wait by writing to the pacing fields, and judge by the texts on screen, the recorded
 * service calls and the coins that reach the hub. Settings come from the content, and remote
 * values from a file in the data folder.
 */
#include <gmock/gmock.h>

#include <array>

#include "app/game_main.h"
#include "engine/platform/file_system.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "model/missions/tutorial_quest_definition.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_save_data.h"
#include "services/ads/advertizement_utility.h"
#include "services/ads/reward_ad_claim_button.h"
#include "support/playtest.h"
#include "support/services.h"

namespace Velmora {
namespace {

using namespace testing;
using namespace AdTypeDefinition;

// Only the beginning of the text, since the seconds follow it, as in "Ad Break...7s". It therefore
// matches during the whole countdown.
constexpr const char* countdown = "Ad Break...";
/// The headlines of the house ads, in the order in which they come round.
constexpr std::array<const char*, 4> houseAds = {"The Ice Caverns", "A Sharper Pickaxe", "The Magma Depths",
                                                 "Twelve Treasures"};

/// The one house ad whose headline is on screen, or none.
std::string HouseAdShown(const Playtest& game) {
    // Joins every headline found, so that two at once give a string equal to neither and fail the
    // comparison.
    std::string shown;
    for (const char* headline : houseAds) shown += game.Shows(headline) ? headline : "";
    return shown;
}

/// The game with a forced ad's reward and the current quest under the test's control.
struct AdGame : Playtest {
    // Recognised by its address, so coins that the game pays in its own currency are not counted.
    CurrencyDefinition coin;
    int coinsPaid = 0;

    // The base class is told not to start, because the remote values must be on disk before Boot.
    // The hub is taken over only once the game is ready. An empty string writes no file at all,
    // whereas "{}" writes one without values.
    explicit AdGame(const std::string& remoteValues = "", const std::string& content = "")
        : Playtest({.content = content, .start = false}) {
        if (!remoteValues.empty()) NativeFileSystem().Write(options.dataFolder + "/remote-config.json", remoteValues);
        Boot();
        WaitUntilReady();
        TakeOverHub();
        RunFrames();
        Ads().SetQuest({}, 0, true);
    }

    // Must be called again after a scene has been replaced, before the reward is paid, or
    // coinsPaid misses it.
    void TakeOverHub() {
        Hub().onGetInterstitialRewardCoin.Set([this] { return CurrencyAmount{&coin, 1250}; });
        Hub().onIncreaseCurrency.Set(
            [this](Ref<CurrencyDefinition> paid, int amount) { coinsPaid += paid == &coin ? amount : 0; });
    }

    AdvertizementUtility& Ads() const { return *Main().advertizementUtility; }
    AdvertizementUtility::ForcedInterstitialInfo& Pacing() const { return Ads().forcedInterstitialInfo; }

    // Gives permission and moves the timer to two seconds before the period's end. That is inside
    // the last seven seconds, in which the countdown shows, so a wait of 2.1 seconds reaches the
    // ad.
    void SkipToCountdown() {
        Pacing().isShowInterstitial = true;
        Pacing().playCounter = Pacing().playPeriod - 2;
        RunFrames();
        ASSERT_TRUE(Shows(countdown));
    }
    /// The game time at which the condition first holds, to a quarter of a second.
    double TimeOf(const std::function<bool()>& condition) {
        while (!condition() && Time::Elapsed() < 400) Wait(0.25f);
        // After 400 seconds the search gives up and returns the time reached, which fails the
        // caller's comparison instead of looping forever.
        return Time::Elapsed();
    }
};

/// The pacing's own defaults, in place of the shipped settings.
constexpr const char* defaultPacing =
    R"({"AdSetting": {"firstPlayInterval": 120, "playInterval": 120, "intervalAfterAd": 60, "playPeriod": 300}})";

// By the settings, permission comes at 120 seconds and the period ends at 300, so the first period
// already has its ad. By the remote values, permission comes at 30: the period that ends at 20 is
// too early, and the next one, at 40, shows the ad.
TEST(ForcedAd, CountsDownShowsAndPaysOnTime) {
    const std::string remote = R"({"Interstitial": "20", "Inst_InitialPlayInterval": "30"})";
    // With the remote values the first period ends without permission, and so without an ad.
    for (const auto& [remoteValues, adAt] : {std::pair{std::string(), 300}, {remote, 40}}) {
        AdGame game(remoteValues, defaultPacing);
        // The countdown takes the last seven seconds: it appears at 293 or at 33.
        EXPECT_NEAR(game.TimeOf([&] { return game.Shows(countdown); }), adAt - 7, 1);
        EXPECT_THAT(game.Texts(), IsSupersetOf({"Ad Break...7s", "+1.2K"}));
        EXPECT_NEAR(game.TimeOf([&] { return IsAdShowing(game); }), adAt, 1);
        // Showing the ad pays nothing yet; the coins and the closing event come when it is closed.
        EXPECT_EQ(game.coinsPaid, 0);
        EXPECT_THAT(ServiceCalls("analytics", "PreInterstitialAds"), SizeIs(1));
        EXPECT_THAT(ServiceCalls("analytics", "PostInterstitialAds"), IsEmpty());

        CloseAd(game);
        EXPECT_EQ(game.coinsPaid, 1250);
        EXPECT_FALSE(game.Shows(countdown));
        EXPECT_THAT(ServiceCalls("analytics", "PostInterstitialAds"), SizeIs(1));
        // The next wait for permission uses the interval after an ad, not the first interval of
        // 120 or 30.
        EXPECT_EQ(game.Pacing().playInterval, 60);
    }
}

TEST(ForcedAd, PaysWhenNoAdIsReady) {
    AdGame game;
    // Cut off only after the start, when one ad is already loaded. The first round uses that ad
    // up, and the second finds none but still pays, so 2 * 1250 coins arrive.
    game.SetNetwork(false);
    for (const bool isLoaded : {true, false}) {
        game.SkipToCountdown();
        game.Wait(2.1f);
        ASSERT_EQ(IsAdShowing(game), isLoaded);
        if (isLoaded) CloseAd(game);
    }
    EXPECT_EQ(game.coinsPaid, 2500);
}

TEST(ForcedAd, TheCountdownNeverLingers) {
    AdGame game;
    // Gives the countdown two frames to disappear before looking.
    const auto hasGone = [&] {
        game.RunFrames(2);
        return !game.Shows(countdown);
    };

    game.SkipToCountdown();
    game.Ads().ShowInterstitial({}, InstAdTyppe_OpenChest);
    CloseAd(game);
    EXPECT_TRUE(hasGone()) << "another interstitial";

    game.SkipToCountdown();
    // Permission is withdrawn while the countdown is already running.
    game.Pacing().isShowInterstitial = false;
    game.Wait(2);
    EXPECT_TRUE(hasGone()) << "a period that ends without permission";

    game.SkipToCountdown();
    game.Pacing().isPlay = false;
    EXPECT_TRUE(hasGone()) << "a stopped timer";
    // None of the three ways of ending the countdown pays the forced ad's reward.
    EXPECT_EQ(game.coinsPaid, 0);
}

TEST(ForcedAd, OneThatOutlivesItsScenePaysThroughTheNext) {
    for (const bool isClosedWhileLoading : {false, true}) {
        AdGame game;
        game.SkipToCountdown();
        game.Wait(2.1f);
        // The ad service outlives the scene, so this reference stays usable, while the one to the
        // old main turns empty once that is destroyed.
        const Ref<AdvertizementUtility> ads = &game.Ads();
        const Ref<GameMain> oldMain = &game.Main();
        game.Main().Reload();
        ASSERT_TRUE(game.RunUntil([&] { return !oldMain; }));

        if (isClosedWhileLoading) game.Press("CloseAd");
        // Stops as soon as the new scene has registered for the reward. The hub must be taken over
        // right here: a reward held back from an ad closed during loading is paid soon after, and
        // would otherwise go to the game's own listener.
        ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(ads->onInterstitialReward); }));
        game.TakeOverHub();
        game.WaitUntilReady();
        if (!isClosedWhileLoading) CloseAd(game);
        EXPECT_EQ(game.coinsPaid, 1250);
    }
}

TEST(Interstitial, NeedsEveryPermissionAndOtherwiseCallsBackAtOnce) {
    AdGame game(R"({"Inst_OpenChest": "true"})");
    int calls = 0;
    // A refused request runs its callback inside the call, so an unchanged count means that an ad
    // is up and the callback is still to come.
    const auto shows = [&](int kind) {
        const int before = calls;
        game.Ads().ShowInterstitial([&] { ++calls; }, kind);
        EXPECT_EQ(IsAdShowing(game), calls == before);
        return calls == before;
    };

    EXPECT_FALSE(shows(InstAdTyppe_NewStone)) << "before the interval has passed";
    game.Pacing().isShowInterstitial = true;
    EXPECT_FALSE(shows(InstAdTyppe_OpenChest)) << "a switch is on only as TRUE";
    game.Saved<AdsSaveData>().isShowInterstitial = false;
    EXPECT_FALSE(shows(InstAdTyppe_NewStone)) << "without ads";
    game.Saved<AdsSaveData>().isShowInterstitial = true;

    TutorialQuestDefinition quests[4];
    FloorQuestImplementations chain;
    for (TutorialQuestDefinition& quest : quests) chain.questLists.emplace_back(&quest);
    // Counts from one: clearing quests[1], the second, is not enough, and clearing quests[2], the
    // third, lets ads through.
    game.Pacing().questNumber = 3;
    game.Hub().onCheckQuestClear(&chain, 2, true);
    game.Ads().CheckQuestClear(&quests[1]);
    EXPECT_FALSE(shows(InstAdTyppe_NewStone)) << "before the start quest";
    game.Ads().CheckQuestClear(&quests[2]);

    ASSERT_TRUE(shows(InstAdTyppe_NewStone));
    CloseAd(game);
    // Four refusals called back at once, and the ad that was shown called back on closing.
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(shows(InstAdTyppe_NewStone)) << "right after another";
}

TEST(Interstitial, AFloorChangeShowsOneAndACallbackEndsWithItsScene) {
    AdGame game;
    game.Pacing().isShowInterstitial = true;
    // Changing to the floor the player is already on is enough to bring up the ad.
    game.Hub().onChangeFloor(std::string(game.SavedFloor().id));
    game.WaitUntilReady();
    CloseAd(game);

    game.Pacing().isShowInterstitial = true;
    game.Ads().ShowInterstitial([] { FAIL() << "The scene is gone"; }, InstAdTyppe_AddMiner);
    // The scene goes while the ad is still up. Closing it must then skip the callback but still
    // report the event, the second after that of the floor change.
    game.ReloadScene();
    CloseAd(game);
    EXPECT_THAT(ServiceCalls("analytics", "PostInterstitialAds"), SizeIs(2));
}

TEST(RewardedAd, PaysOnceAfterThreeSecondsAndNotWhenClosedEarly) {
    AdGame game;
    const Ref<SceneObject> holder = SceneObject::Create("Claim");
    const Ref<RewardAdClaimButton> claim = holder->Add<RewardAdClaimButton>();
    claim->button = holder->Add<Button>();
    game.Ads().InitializeButton(claim);
    int paid = 0;
    const auto ask = [&] { game.Ads().ShowRewardAd([&] { ++paid; }, RewardAdType_Get_Coin); };

    // Leaves the forced ad two seconds away, so it would come up during the waits below if the
    // rewarded ad did not restart its clocks.
    game.SkipToCountdown();
    ask();
    // Just short of the three seconds that earn the reward. The claim button stays disabled as
    // long as the ad is open.
    game.Wait(2.8f);
    EXPECT_FALSE(claim->button->interactable);
    CloseAd(game);
    game.Wait(4);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(claim->button->interactable);
    EXPECT_FALSE(IsAdShowing(game)) << "the forced ad's clocks began again";

    ask();
    // A second request while the ad is up is dropped: it neither pays again nor queues another ad.
    ask();
    WatchAd(game);
    game.Wait(4);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(IsAdShowing(game));

    const std::vector<ServiceCall> revenue = ServiceCalls("attribution");
    // The ad that was closed early counts as well, since revenue is reported whether or not the
    // reward was earned. The dropped request adds none.
    ASSERT_THAT(revenue, SizeIs(3)) << "the banner and two rewarded ads";
    EXPECT_THAT(revenue.back().values,
                IsSupersetOf({Pair("source", "applovin_max_sdk"), Pair("currency", "USD"), Pair("unit", "rewarded")}));
}

TEST(HouseAds, TheCardAndTheBannerShowTheGamesOwnInTurn) {
    AdGame game;
    EXPECT_EQ(HouseAdShown(game), houseAds[3]) << "on the banner";
    game.Wait(30);
    EXPECT_EQ(HouseAdShown(game), houseAds[0]) << "after the banner's refresh";

    // The banner lies under the card, so what shows is the card's: a headline, a line of copy, and a picture of its
    // own, which carries a tag.
    const std::array<std::array<const char*, 3>, 5> cards = {{{houseAds[0], "sapphire", "Explore"},
                                                              {houseAds[1], "workshop", "Upgrade"},
                                                              {houseAds[2], "sunstone", "Explore"},
                                                              {houseAds[3], "Chests", "Collect"},
                                                              {houseAds[0], "sapphire", "Explore"}}};
    for (const auto& [headline, word, tag] : cards) {
        // Each ad uses up the permission, so it is given again for every card. The cards keep
        // their own turn, apart from the banner's, and the fifth begins the round again.
        game.Pacing().isShowInterstitial = true;
        game.Ads().ShowInterstitial({}, InstAdTyppe_NewStone);
        game.RunFrames(2);
        ASSERT_TRUE(IsAdShowing(game));
        EXPECT_EQ(HouseAdShown(game), headline);
        EXPECT_TRUE(game.Shows(word) && game.Shows(tag)) << headline;
        CloseAd(game);
    }
}

TEST(NoAds, ATimedPeriodHoldsBackBannerAndTimerUntilItEnds) {
    AdGame game;
    EXPECT_NE(HouseAdShown(game), "");
    AdsSaveData& record = game.Saved<AdsSaveData>();
    record.isShowBanner = record.isShowInterstitial = false;
    record.noAdsDepriveDate = ToBinaryDate(Time::Now().AddSeconds(3600));
    // The record takes effect at the start of a game, so the game is started again with it.
    game.Restart();
    int endings = 0;
    game.Ads().onFinishNoAds.Add([&] { ++endings; });
    game.Wait(1);
    EXPECT_EQ(HouseAdShown(game), "");
    // A second has passed, yet the timer has not moved.
    EXPECT_EQ(game.Pacing().playCounter, 0);

    // Together with the second already waited, this goes just past the end of the hour.
    game.MoveClock(3600);
    game.Wait(1);
    EXPECT_EQ(endings, 1);
    EXPECT_NE(HouseAdShown(game), "");
    // The end of the period gives the permissions back in the save. It is fetched again because
    // the record above was taken before the restart.
    EXPECT_TRUE(game.Saved<AdsSaveData>().isShowInterstitial);
}

TEST(NoAds, TheGameRunsWithoutANetwork) {
    AdGame game("", R"({"AdSetting": {"useAdConnector": null}})");
    game.Pacing().isShowInterstitial = true;
    int calls = 0;
    game.Ads().ShowInterstitial([&] { ++calls; }, InstAdTyppe_NewStone);
    game.Ads().ShowRewardAd([&] { ++calls; }, RewardAdType_Get_Coin);
    game.Ads().ActivateBanner(true);
    // Longer than the three seconds after which a rewarded ad pays, so a late reward would show up
    // in the count. Only one of the two callbacks may run.
    game.Wait(4);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(ServiceCalls("ads"), IsEmpty());
}

TEST(Pacing, TheSettingsGiveANewPlayerALongerFirstIntervalUntilRemoteValuesArrive) {
    AdGame game("", R"({"AdSetting": {"firstPlayInterval": 50, "playInterval": 30, "intervalAfterAd": 20,
                                      "playPeriod": 1000}})");
    // The first launch waits 50 seconds, while the regular 30 is already stored for later.
    EXPECT_EQ(game.Pacing().playInterval, 50);
    EXPECT_EQ(game.Pacing().basePlayInstCount, 30);
    EXPECT_EQ(game.Pacing().instIntervalCount, 20);
    EXPECT_EQ(game.Pacing().playPeriod, 1000);

    game.Restart();
    EXPECT_EQ(game.Pacing().playInterval, 30) << "at the second launch";

    // The file is changed while the game is in the background; the values are read again when it
    // regains the focus.
    game.SetFocus(false);
    NativeFileSystem().Write(game.options.dataFolder + "/remote-config.json", R"({"Interstitial": "90"})");
    game.SetFocus(true);
    game.RunFrames(2);
    EXPECT_EQ(game.Pacing().playPeriod, 90);
    EXPECT_EQ(game.Pacing().instIntervalCount, 20) << "no remote value replaces it";
}

TEST(RemoteValues, MalformedNumbersGiveTheDefaultsWithAWarning) {
    AdGame game(
        R"({"Interstitial": "soon", "Inst_playInterval": "nan", "Inst_StartQuest": "2.5", "Inst_TimeForce": "FALSE"})");
    // Three values cannot be used: a word, "nan", and a fraction where a whole number is needed.
    // Each gives its default and one warning. "FALSE" is a valid switch, so it stops the timer
    // without a fourth.
    EXPECT_EQ(game.Pacing().playPeriod, 180);
    EXPECT_EQ(game.Pacing().basePlayInstCount, 120);
    EXPECT_EQ(game.Pacing().questNumber, 0);
    EXPECT_FALSE(game.Pacing().isPlay);
    EXPECT_THAT(game.log.warnings, Contains(HasSubstr("no usable number")).Times(3));
}

TEST(RemoteValues, TheFirstIntervalDependsOnHowTheyArriveAndOnTheLoginCount) {
    // The file exists but sets nothing, so remote values do arrive and the built-in defaults
    // apply.
    AdGame game("{}");
    EXPECT_EQ(game.Pacing().playInterval, 600) << "by the poll";

    game.SetFocus(false);
    NativeFileSystem().Write(game.options.dataFolder + "/remote-config.json", R"({"Inst_playInterval": "45.5"})");
    game.SetFocus(true);
    // At the first login an update gives 300, and the 45.5 that has just arrived is not used yet.
    // The restart below raises the count to two, and then it is.
    game.Saved<PlayerInfoSaveData>().loginCount = 1;
    game.RunFrames(2);
    EXPECT_EQ(game.Pacing().playInterval, 300) << "by an update";

    game.Restart();
    game.RunFrames();
    EXPECT_EQ(game.Pacing().playInterval, 45.5f) << "at the second login";
}

}  // namespace
}  // namespace Velmora
