/*
 * Checks missions from counting to payment, both through the menu and through direct hub events,
 * and their renewal by the calendar. Ads are reported without being shown, which moves the
 * progress on. The tests set the clock by hand to bring on midnight or Monday, then compare the
 * saved tokens and progress.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "model/missions/mission_implementations.h"
#include "model/save/floor_save_data.h"
#include "support/playtest.h"
#include "support/wallet.h"

namespace Velmora {
namespace {

constexpr const char* catalogues = R"({
  "AdMission": {"abstract": true, "type": "NormalMissionDefinition", "missionCountTypeAttribute": {"type": "MissionCount_Ads"}},
  "OneAd": {"extends": "AdMission", "id": "one", "rewards": {"Reward_Currency": {"currency": "Token", "getAmount": 10}}},
  "FiveAds": {"extends": "AdMission", "id": "five", "goalCount": 5},
  "ManyAds": {"extends": "AdMission", "id": "many", "goalCount": 99},
  "DailyMissions": {"fixedMissions": ["OneAd", "FiveAds"], "implementedMissions": ["OneAd", "FiveAds"], "allCompleteRewardGoalCount": 2},
  "WeeklyMissions": {"fixedMissions": ["ManyAds", "WeeklyLogin"], "implementedMissions": ["ManyAds", "WeeklyLogin"]}})";

/// Starts on a Saturday at noon, with the mission button earned.
struct MissionTest : testing::Test {
    Playtest game{{.floor = {"P ."}, .content = catalogues, .clock = DateTime::Make(2027, 1, 2, 12)}};

    MissionTest() { game.Hub().onTryShowMissionButton(10); }

    MissionsSaveData& Saved() { return *game.Saved<PlayerInGameSaveData>().missions; }
    int Tokens() { return SavedCurrency(game, "Token"); }
    void WatchAds(int count) {
        for (int ad = 0; ad < count; ++ad) game.Hub().onWatchedAds();
    }
    void Open() {
        game.Wait(0.8f);
        game.Press("Missions");
        game.Wait(0.4f);
    }
    /// Taps a claim button that is enabled.
    void Claim() {
        // Disabled buttons are passed over, so a finished claim is not tapped again. FAIL leaves
        // only this helper, and the test goes on.
        for (const VisibleButton& button : game.OnScreen().buttons)
            if (button.name == "Get" && button.isEnabled) return game.Tap(button.tapPoint);
        FAIL() << "nothing to claim";
    }
    void SetClockBeforeMidnight(double seconds) {
        // At noon with 0.3 this moves the clock by 43200 - 0.3 = 43199.7 seconds. With 0 it lands
        // on midnight itself, the start of the next day.
        game.MoveClock((game.clock.now.Date().AddDays(1) - game.clock.now).TotalSeconds() - seconds);
    }
    /// Daily missions first.
    std::vector<int> Progress() {
        // The order is OneAd, FiveAds, ManyAds, WeeklyLogin, which the expected lists below rely
        // on.
        std::vector<int> counts;
        for (const auto* set : {&Saved().daily, &Saved().weekly})
            for (const auto& record : *set) counts.push_back(record->progress);
        return counts;
    }
    bool HasBadge() { return game.Shows("!"); }
};

using testing::ElementsAre;

TEST_F(MissionTest, AClaimPaysWhenItsIconsArriveAndTheBadgeFollows) {
    WatchAds(1);
    game.Wait(0.5f);
    EXPECT_TRUE(HasBadge());
    Open();
    EXPECT_FALSE(game.Stat().playable);
    EXPECT_TRUE(game.Shows("RESET:  11h  59m"));
    Claim();
    EXPECT_TRUE(game.Shows("CLAIMED"));
    EXPECT_EQ(Tokens(), 0);
    game.Wait(1.1f);
    EXPECT_EQ(Tokens(), 10);

    game.Press("WEEKLY");
    game.Wait(0.3f);
    EXPECT_TRUE(game.Shows("RESET:  1d  11h  59m"));
    game.Press("ACHIEVEMENT");
    game.Wait(0.3f);
    EXPECT_FALSE(game.Shows("RESET") || game.HasButton("Get"));
    game.Press("Close");
    game.Wait(1);
    EXPECT_TRUE(game.Stat().playable);
    EXPECT_FALSE(HasBadge());
}

TEST_F(MissionTest, SwitchingTabsDoesNotOfferAClaimAgain) {
    WatchAds(1);
    Open();
    Claim();
    game.Press("WEEKLY");
    // Returns to the tab while the icons are still in flight, so the claim must count as taken
    // before it is paid.
    game.Press("DAILY");
    game.Wait(0.2f);
    EXPECT_TRUE(game.Shows("CLAIMED"));
    game.Wait(2);
    EXPECT_EQ(Tokens(), 10);
}

TEST_F(MissionTest, ClosingAtOnceStillPaysAndLeavesNoIcons) {
    WatchAds(1);
    Open();
    Claim();
    // Makes sure that icons are in the air when the menu closes, or finding none later would prove
    // nothing.
    ASSERT_TRUE(Scenes::FindObject("FlyingRewardIcon"));
    game.Press("Close");
    Open();
    EXPECT_EQ(Tokens(), 10);
    EXPECT_FALSE(Scenes::FindObject("FlyingRewardIcon"));
}

TEST_F(MissionTest, OnlyWhatIsCompleteAndUntakenPays) {
    // Asks for the rewards past the menu, whose buttons would not offer them.
    const auto claimEverything = [&] {
        game.Hub().onApplyMissionReward("one");
        game.Hub().onApplyMissionCompletionistReward(MissionType::Daily);
    };
    claimEverything();
    EXPECT_EQ(Tokens(), 0);

    WatchAds(5);
    Open();
    game.Press("GET");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("ALL CLEAR"));
    // Only the bonus has been taken so far. The two rounds of claims below may add OneAd's 10 once
    // and nothing else.
    const int bonus = Tokens();
    EXPECT_GT(bonus, 0);
    claimEverything();
    claimEverything();
    EXPECT_EQ(Tokens(), bonus + 10);
    EXPECT_FALSE(Saved().hasGotWeeklyCompletionistReward);
}

TEST_F(MissionTest, MidnightRenewsTheDailySetAndMondayBothAndNothingCountsDouble) {
    WatchAds(2);
    Open();
    // The icons need longer than the 0.3 seconds left, so the payment falls into the next day,
    // after the mission has been renewed.
    SetClockBeforeMidnight(0.3);
    Claim();
    game.Wait(2);
    EXPECT_EQ(Tokens(), 10) << "a claim in the last second of the day";
    EXPECT_TRUE(game.Stat().playable) << "the menu has closed";
    EXPECT_THAT(Progress(), ElementsAre(0, 0, 2, 2));
    WatchAds(1);
    EXPECT_THAT(Progress(), ElementsAre(1, 1, 3, 2));

    // The first frame of Monday falls on 00:00:00 sharp.
    SetClockBeforeMidnight(0);
    // Asks for a renewal on top of the one that the clock brings. If both took effect, Monday's
    // login would count as 2.
    game.Hub().onInitializeMissions();
    game.Wait(2);
    EXPECT_THAT(Progress(), ElementsAre(0, 0, 0, 1));
}

TEST_F(MissionTest, AStartRenewsByDateAndOtherwiseGoesOnCounting) {
    // Each row adds an ad, moves the clock by its hours and restarts. One hour renews nothing, the
    // first 24 lead to Sunday and the next to Monday. Going back 24 hours keeps the counts, though
    // the login count still rises to 2.
    const std::tuple<double, std::vector<int>> starts[] = {
        {1, {1, 1, 1, 1}}, {24, {0, 0, 2, 2}}, {24, {0, 0, 0, 1}}, {-24, {1, 1, 1, 2}}};
    for (const auto& [hours, progress] : starts) {
        WatchAds(1);
        game.MoveClock(hours * 3600);
        game.Restart();
        EXPECT_EQ(Progress(), progress) << game.clock.now.ToString();
    }
}

TEST(MissionButton, ComesWithTheEleventhQuestOrAClearedFloor) {
    Playtest game{"P ."};
    // Quests count from 0, so 9 is the tenth and one too few. The button seen later must therefore
    // come from the cleared floor.
    game.Hub().onTryShowMissionButton(9);
    game.Wait(0.5f);
    EXPECT_FALSE(game.HasButton("Missions"));
    game.SavedFloor().isClear = true;
    game.ReloadScene();
    game.Wait(0.5f);
    EXPECT_TRUE(game.HasButton("Missions"));
}

}  // namespace
}  // namespace Velmora
