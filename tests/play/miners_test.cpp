/*
 * Plays short scenes on small maps drawn as text and checks how miners are hired, follow the
 * player, work stones, are called back and are freed from cages. The tests walk the player, press
 * buttons, raise events on the hub and let game time pass, then read the world, the save and the
 * screen. Camp holds the map for most of them, and the others draw their own. Stones, miners and
 * signs are looked up after the last restart or reload, never carried across one.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/utility/view_base_calculator.h"
#include "core/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "model/components/minion_increase_area_component.h"
#include "model/components/minion_spawner_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/natural_resource_component.h"
#include "model/components/pic_man_component.h"
#include "model/components/porter_component.h"
#include "model/components/reward_miner_component.h"
#include "model/definitions/floor_group.h"
#include "model/economy/upgrade_type.h"
#include "model/resources_data.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_save_data.h"
#include "support/playtest.h"
#include "support/services.h"
#include "views/world/reward_miner_canvas.h"
#include "views/world/upgrade_miner_tent_canvas.h"

namespace Velmora {
namespace {

using State = PicManComponent::State;

Vec3 PlaceOf(const IComponent& record) { return record.owner->transform->Position(); }

/// A camp with the tent in the middle, and stones below it.
struct Camp : Playtest {
    const Vec3 pad = Cell(5, 2);
    const Vec3 besidePad = Cell(5, 4);

    // With no miners the map starts as it is. Otherwise the count goes into the save and the scene
    // is reloaded, so the miners return as saved ones do, without a purchase. The wait for the
    // whole chain lets tests index it straight away.
    explicit Camp(int miners = 0)
        : Playtest{". . . . . . . . . . .", ". D . . . T . . . L .", ". . . . . . . . . . .", ". . . . . . . . . . .",
                   ". . . . . P . . . . .", ". . . . . . . . . . .", ". # # # . . . . . . .", ". . . . . . . . . . .",
                   ". . c . . . . c . 1 .", ". . . . . . . . . . ."} {
        if (miners == 0) return;
        SavedFloor().minerCount = miners;
        ReloadScene();
        // An EXPECT, because the ASSERT macros return and so cannot be used in a constructor.
        EXPECT_TRUE(RunUntil([&] { return std::ssize(Chain()) == miners; }));
    }

    // A live reference to the player's list, which shrinks as miners leave. Copy it to remember
    // who was in it.
    const std::vector<Ref<PicManComponent>>& Chain() const { return First<PorterComponent>().followingList; }
    Ref<CurrencyDefinition> Coin() const { return Hub().getCurrentFloorGroup()->coinCurrency; }
    int Coins() const { return Hub().getCurrencyCount(Coin()); }
    int Price() const { return Stat().FindUpgrade("MinerCount")->nextUpgradeCoinPrice; }
    int CountIn(State state) const {
        return static_cast<int>(
            std::ranges::count(All<PicManComponent>(), state, [](auto miner) { return miner->state; }));
    }
    // Takes a stone less than 1 from the cell's centre, and returns an empty reference when there
    // is none. Tests use the empty result to see that a stone has broken.
    Ref<NaturalResourceComponent> StoneAt(int column, int row) const {
        for (const auto& stone : All<NaturalResourceComponent>())
            if (Distance(PlaceOf(*stone), Cell(column, row)) < 1) return stone;
        return {};
    }
    /// Brushes past the stone, which leaves the miners to work on it alone.
    void SendMinersTo(int column, int row) {
        Walk(Cell(column, row) + Vec3{0, 0, 1.4f});
        Walk(Cell(5, 7));
    }
};

TEST(Hiring, KeepsAPartPaymentAndSellsOneMinerAVisit) {
    Camp game;
    const int price = game.Price();
    game.Hub().onSetCurrency(game.Coin(), price - 7);
    game.Walk(game.pad);
    game.Wait(3);
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_TRUE(game.Chain().empty());

    game.Restart();
    EXPECT_EQ(game.SavedFloor().minerAreaInsertedCoin, price - 7);
    // With 7 coins still owed, this visit must leave a round 100'000. That one balance shows that
    // the part payment was kept and that no second miner was sold.
    game.Hub().onSetCurrency(game.Coin(), 100'007);
    game.Walk(game.pad);
    game.Wait(6);
    EXPECT_EQ(game.Coins(), 100'000);
    EXPECT_EQ(game.Chain().size(), 1u);
    EXPECT_EQ(game.SavedFloor().minerAreaInsertedCoin, 0);
    // While he still stands there, the sign asks what the next one costs.
    const auto sign = game.First<MinionIncreaseAreaComponent>().upgradeMinerTentCanvas;
    EXPECT_EQ(sign->coinText->text, ViewBaseCalculator::TranslateShortAmount(game.Price()));

    game.Restart();
    game.Wait(2);
    EXPECT_EQ(game.Chain().size(), 1u);
    EXPECT_GT(game.Price(), price);
}

TEST(Hiring, IsClosedUntilTheQuestsRevealTheTent) {
    Playtest game{
        {.floor = {". D . . . T . . . L .", ". . . . . . . . . . .", "c . . . . P . . . . 1"}, .quests = true}};
    const auto tent = game.First<MinionSpawnerComponent>().tentModel;
    // The player is rich and stands at the tent, so only the quests can hold the sale back. He
    // does not move afterwards: once the tent is revealed, standing there must be enough to hire.
    game.Hub().onSetCurrency(game.Hub().getCurrentFloorGroup()->coinCurrency, 100'000);
    game.Walk(Playtest::Cell(5, 1));
    game.Wait(3);
    EXPECT_EQ(tent->LocalScale().x, 0);
    EXPECT_EQ(game.SavedFloor().minerCount, 0);

    game.Hub().onTutorialSpawnSpawner(false);
    game.Wait(4);
    EXPECT_NEAR(tent->LocalScale().x, 1, 0.001f);
    EXPECT_EQ(game.SavedFloor().minerCount, 1);
}

TEST(Hiring, StopsAtTheFloorsCap) {
    // The temporary camp lives just for this statement, so it is gone before the next game starts.
    const int cap = Camp{}.Stat().FindUpgrade("MinerCount")->maxLevelAtThisFloor;
    Camp game{cap - 1};
    game.Hub().onSetCurrency(game.Coin(), 1'000'000);
    const int price = game.Price();
    // Starting from cap - 1, the first visit fills the last place and the second must take
    // nothing, which leaves 1'000'000 - price. Leaving the pad in between matters, since one visit
    // sells one miner at most.
    for (int visit = 0; visit < 2; ++visit) {
        game.Walk(game.pad);
        game.Wait(4);
        game.Walk(game.besidePad);
    }
    EXPECT_EQ(std::ssize(game.Chain()), cap);
    EXPECT_EQ(game.Coins(), 1'000'000 - price);
    EXPECT_TRUE(game.Shows("MAX"));
}

TEST(Miners, FollowInALineRoundAWall) {
    Camp game{4};
    // The wall fills columns 1 to 3 of row 6, so walking down column 0 leads the line closely past
    // its end.
    game.Walk(Playtest::Cell(0, 5));
    game.Walk(Playtest::Cell(0, 9));
    game.Wait(3);

    // Begins as the player and then moves to each miner in turn, so that everyone is measured
    // against the one directly in front. Under 0.5 they would be bunching up, and over 1.6 the
    // line would be broken.
    Ref<Entity> ahead = game.First<PorterComponent>().owner;
    ASSERT_EQ(game.Chain().size(), 4u);
    for (const auto& miner : game.Chain()) {
        EXPECT_EQ(miner->followTarget, ahead);
        const float gap = Distance(PlaceOf(*miner), ahead->transform->Position());
        EXPECT_GT(gap, 0.5f);
        EXPECT_LT(gap, 1.6f);
        ahead = miner->owner;
    }
}

TEST(Miners, ComeBackFromAStoneThatIsReusedAtOnceForABrokenCell) {
    Camp game{1};
    const auto stone = game.StoneAt(7, 8);
    game.SendMinersTo(7, 8);
    ASSERT_TRUE(game.Chain().empty());

    // Breaks the stone in one blow, then switches the same object on and announces it as new
    // before a frame has run. A miner who only checked whether his stone is active would miss the
    // break and stay away.
    game.Hub().onHitDamage(stone, stone->durability, {});
    stone->owner->sceneObject->SetActive(true);
    game.Hub().onSpawnedEntity(stone->owner);
    game.Wait(1);
    EXPECT_EQ(game.Chain().size(), 1u);
}

TEST(Miners, BreakAStoneAloneAndComeBack) {
    Camp game{2};
    const auto stone = game.StoneAt(7, 8);
    // Double durability leaves time to catch a miner at work before the stone breaks.
    stone->durability *= 2;
    game.SendMinersTo(7, 8);
    ASSERT_TRUE(game.RunUntil([&] { return game.CountIn(State::Collect) > 0; }, 3));
    EXPECT_LT(game.Chain().size(), 2u);

    ASSERT_TRUE(game.RunUntil([&] { return !game.StoneAt(7, 8); }, 30));
    game.Wait(2);
    ASSERT_EQ(game.Chain().size(), 2u);
    EXPECT_EQ(game.CountIn(State::Idle), 2);
    // Being listed in the chain is not enough, as a miner could be listed while still far off, so
    // his distance is checked too.
    EXPECT_LT(Distance(PlaceOf(*game.Chain()[0]), PlaceOf(game.First<PorterComponent>())), 1.6f);
}

TEST(Miners, AreCalledOffByTheWhistleOnceItIsKnown) {
    Camp game{2};
    EXPECT_FALSE(game.HasButton("Whistle"));
    game.Hub().onSetHasAssignedMinerOnce();
    game.Restart();
    game.Wait(2);

    const auto stone = game.StoneAt(7, 8);
    // A hundredfold durability keeps the stone whole throughout, so the miners can only come back
    // because of the whistle.
    stone->durability *= 100;
    game.SendMinersTo(7, 8);
    ASSERT_TRUE(game.RunUntil([&] { return game.CountIn(State::Collect) > 0; }, 3));
    game.Press("Whistle");
    // A swing already begun may still land, so the durability is read after a short pause. From
    // then on it must not change.
    game.Wait(0.3f);
    const int durability = stone->durability;
    game.Wait(2);
    EXPECT_EQ(game.Chain().size(), 2u);
    EXPECT_EQ(stone->durability, durability);
}

TEST(Miners, RecalledOnTheWayGoOnToThePlayersStone) {
    Camp game{1};
    const auto distant = game.StoneAt(2, 8), worked = game.StoneAt(7, 8);
    worked->durability *= 100;
    const auto miner = game.Chain().front();
    const auto player = game.First<PorterComponent>().owner->GetComponent<NaturalResourceCollectorComponent>();
    // Sends the miner to the far stone without the player going there. Slowed to 0.1 after two
    // frames, he cannot arrive before the recall.
    game.Hub().onAssignCollector(player, distant);
    game.RunFrames(2);
    miner->navMeshAgent->speed = 0.1f;
    game.Walk(Playtest::Cell(7, 8) + Vec3{0, 0, 1.4f});
    ASSERT_TRUE(game.RunUntil([&] { return player->isCollecting; }));
    ASSERT_EQ(miner->state, State::Effect);

    // The recall finds him on his way while the player is mining, so he has to end up at the
    // player's stone, not merely back in the chain.
    game.Hub().onClickedComeHereButton();
    ASSERT_TRUE(game.RunUntil([&] { return miner->state == State::Collect; }));
    EXPECT_LT(Distance(PlaceOf(*miner), PlaceOf(*worked)), 2);
}

TEST(Miners, SentHomeLeaveTheChainOrVanishWhenThereIsNoWay) {
    Camp game{2};
    game.Walk(Playtest::Cell(5, 7));
    // A copy, because the chain empties while both miners are still needed below.
    const auto miners = game.Chain();
    const auto doorstep = game.First<MinionSpawnerComponent>().picManMovePoint;
    const auto inside = game.First<MinionSpawnerComponent>().picManSpawnPoint;
    game.Hub().onMinionReturnHouse(miners[0], doorstep, inside);
    // This miner's first goal is already the point inside, which he cannot reach, so he must
    // vanish. The other is sent to the doorstep and stays in the world, outside the chain.
    game.Hub().onMinionReturnHouse(miners[1], inside, inside);
    game.Wait(21);
    ASSERT_EQ(game.All<PicManComponent>(), std::vector{miners[0]});
    EXPECT_TRUE(game.Chain().empty());

    game.Walk(PlaceOf(*miners[0]));
    EXPECT_EQ(game.Chain().size(), 1u) << "a free miner joins at a touch";
}

TEST(Cage, ChargesOnceAndTheMinerStaysFree) {
    // The pocket behind the wall is where a restored miner would be put.
    Playtest game{". . . . .", "P . . . K", "# # # # #", ". . . . ."};
    const auto token = game.First<RewardMinerComponent>().tokenCurrency;
    const int price = game.First<RewardMinerComponent>().tokenPrice;
    // One token short, the sign shows the price but its button stays disabled. The player then
    // steps away and approaches again with enough.
    game.Hub().onSetCurrency(token, price - 1);
    game.WalkToward("RewardMinerComponent", 2);
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows(std::to_string(price)));
    EXPECT_FALSE(game.First<RewardMinerComponent>().canvas->tokenButton->interactable);

    game.Walk(Playtest::Cell(0, 1));
    game.Hub().onSetCurrency(token, 3 * price);
    game.WalkToward("RewardMinerComponent", 2);
    game.Wait(0.5f);
    game.Press("FreeForTokens");
    // Calls the canvas directly, as further taps on both offers would right after the first. Of 3
    // * price just one price may go, and no ad may open.
    game.First<RewardMinerComponent>().canvas->ClickTokenButton();
    game.First<RewardMinerComponent>().canvas->ClickRewardButton();
    game.Wait(3.5f);
    EXPECT_FALSE(IsAdShowing(game));
    EXPECT_EQ(game.Hub().getCurrencyCount(token), 2 * price);
    EXPECT_EQ(game.First<PorterComponent>().followingList.size(), 1u);
    EXPECT_TRUE(game.All<RewardMinerComponent>().empty());

    game.Restart();
    EXPECT_TRUE(game.All<RewardMinerComponent>().empty());
    // The wall shuts off the lower row, so a miner restored there could not come to the player's
    // side.
    game.Walk(Playtest::Cell(4, 0));
    game.Wait(2);
    ASSERT_EQ(game.All<PicManComponent>().size(), 1u);
    EXPECT_LT(Distance(PlaceOf(game.First<PicManComponent>()), PlaceOf(game.First<PorterComponent>())), 1.6f);
}

TEST(Cage, OpensForAWatchedAdOnly) {
    Playtest game{". . . . .", "P . . . K"};
    game.WalkToward("RewardMinerComponent", 2);
    game.Wait(4);
    game.Press("FreeForAd");
    // An ad closed early frees nobody and must leave the offer open, since the same button is
    // pressed again below.
    CloseAd(game);
    game.Wait(4);
    EXPECT_TRUE(game.All<PicManComponent>().empty());

    game.Press("FreeForAd");
    WatchAd(game);
    game.Wait(1);
    EXPECT_EQ(game.First<PorterComponent>().followingList.size(), 1u);
    EXPECT_EQ(game.SavedFloor().getRewardMinerIDs.size(), 1u);
}

TEST(Cage, BurstsApartWithACrashWhenTheMinerGoesFree) {
    Playtest game{". . . . .", "P . . . K"};
    RewardMinerComponent& cage = game.First<RewardMinerComponent>();
    std::vector<std::pair<Ref<AudioClip>, Ref<SceneObject>>> heard;
    // Notes the clip and target of each sound request. The empty source it returns is enough, as
    // the test needs no playback.
    game.Hub().onPlaySE.Add([&](Ref<AudioClip> clip, Ref<SceneObject> target, float, bool, bool, bool) {
        heard.emplace_back(clip, target);
        return Ref<AudioSource>{};
    });
    game.Hub().onSetCurrency(cage.tokenCurrency, cage.tokenPrice);
    game.WalkToward("RewardMinerComponent", 2);
    game.Wait(0.5f);
    // Checked before the press as well, so that the effect seen afterwards must come from the
    // release.
    EXPECT_FALSE(cage.vfxFreed->IsPlaying());

    game.Press("FreeForTokens");
    EXPECT_TRUE(cage.vfxFreed->IsPlaying());
    EXPECT_TRUE(cage.vfxFreed->Self().IsActiveInHierarchy()) << "it must outlast the bars";
    const Ref<AudioClip> crash = Singleton::instance->resourceData->brakeBlockSoundClip;
    // Other sounds may be in the list. What counts is the crash paired with the cage's own object.
    EXPECT_THAT(heard, testing::Contains(std::pair{crash, cage.owner->sceneObject}));
}

}  // namespace
}  // namespace Velmora
