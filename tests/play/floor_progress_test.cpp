/*
 * Checks what ends a floor and what its progress brings: the gate that leads on, the coal that
 * fills the quota, the gifts along the way and the request for a review. Handlers put on the hub
 * count or record what the game sends out, while the tests steer it by walking, tapping, editing
 * the save or calling the hub.
 */
#include <gmock/gmock.h>

#include "model/components/gate_components.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_gift_threshold.h"
#include "model/field_items/consumable_items.h"
#include "model/save/floor_save_data.h"
#include "support/playtest.h"
#include "support/services.h"
#include "systems/economy/game_rule_system.h"

namespace Velmora {
namespace {

// The gate stands at column 2 of a single row, so WalkTo(2) steps into it, WalkTo(4) runs through
// it from the start, and WalkTo(0) leaves it so that the next step in is a new visit.
struct GateTest : testing::Test {
    Playtest game{{.floor = {"P . g . ."}, .content = R"({
      "LoneGate": {"extends": "WithGate", "children": {"Gate": {"position": 0}}},
      "QuarryLegend": {"cells": {"g": {"template": "@LoneGate"}}}})"}};
    int departures = 0, maps = 0;

    GateTest() {
        // Added beside the game's own handlers, so the floor still changes and quarry_02 can be
        // reached.
        game.Hub().onNextFloorEffect.Add([this] { ++departures; });
        game.Hub().onShowFloorMap.Set([this] { ++maps; });
    }
    void Show(NextMode mode) { game.Hub().onShowNextFloorCanvas(&game.First<NextFloorCanvasComponent>(), mode); }
    void WalkTo(int column) { game.Walk(Playtest::Cell(column, 0)); }
    void Tap() { game.Tap({270, 700}); }
};

TEST_F(GateTest, ALiftInsideLeadsToTheNextFloorOnce) {
    WalkTo(2);
    EXPECT_EQ(departures, 0) << "a hidden gate";
    Show(NextMode::NextFloor);
    game.Wait(0.6f);
    EXPECT_TRUE(game.Shows("NEXT\nFLOOR"));
    game.Down({270, 700});
    game.Cancel();
    EXPECT_EQ(departures, 0) << "a cancelled touch";
    game.Hub().onChangePlayable(false);
    Tap();
    EXPECT_EQ(departures, 0) << "while play is blocked";
    game.Hub().onChangePlayable(true);

    Tap();
    Tap();
    EXPECT_EQ(departures, 1);
    game.Wait(1.1f);
    game.WaitUntilReady();
    EXPECT_EQ(game.SavedFloor().id, "quarry_02");
}

TEST_F(GateTest, TheMapOpensOnceAVisitAndTheLastGateLeadsNowhere) {
    Show(NextMode::NextMap);
    WalkTo(4);
    EXPECT_EQ(maps, 0) << "running through";
    WalkTo(2);
    Tap();
    EXPECT_EQ(maps, 1);
    WalkTo(0);
    WalkTo(2);
    EXPECT_EQ(maps, 2);

    Show(NextMode::ComingSoon);
    WalkTo(0);
    WalkTo(2);
    EXPECT_EQ(maps + departures, 2);
}

TEST(FloorProgress, AFullTankClearsTheFloorAtTheNextStart) {
    Playtest game{{.floor = {"P"}, .quota = 10}};
    for (auto [coal, isClear] : {std::pair{9, false}, {10, true}}) {
        // With a quota of 10, 9 pieces leave the floor open and exactly 10 clear it, once the
        // restart reads the save.
        game.SavedFloor().insertedCoal = coal;
        game.Restart();
        EXPECT_EQ(game.Hub().getIsNormalClear(), isClear);
    }
}

TEST(Gifts, WaitTheirTurnAndAreNotGivenAgainAfterAReload) {
    FieldItem_Token item;
    Playtest game{{.floor = {"P"}, .quota = 100}};
    game.Hub().getCurrentFloorDefinition()->giftThreshold->gifts = {
        {0.1f, &item}, {0.25f, &item}, {0.5f, &item}, {0.9f, &item}};
    // 10 of 100 already reaches the gift at 0.1, so after the reload index 0 counts as given and
    // is not reported.
    game.SavedFloor().insertedCoal = 10;
    game.ReloadScene();

    std::vector<int> given;
    bool isPopUpOpen = false;
    GameEvent& hub = game.Hub();
    hub.onEnforceSpawnFieldItem.Clear();
    hub.onShowFieldItemUI.Set([&](const auto&...) { isPopUpOpen = true; });
    hub.getIsFieldItemUIShowing.Set([&] { return isPopUpOpen; });
    hub.onByteBrewEventGiftReceived.Set([&](const FloorGift&, int index) { given.push_back(index); });

    game.Stat().currentOpenUI = SceneObject::Create("Menu");
    // 50 of 100 reaches the gifts at 0.25 and 0.5, yet the open menu holds both back. Once it
    // closes only index 1 comes, as its pop-up keeps index 2 waiting.
    hub.onCheckGiftThreshold(50, 100);
    game.Wait(1);
    EXPECT_THAT(given, testing::IsEmpty());
    game.Stat().currentOpenUI = nullptr;
    game.Wait(1);
    EXPECT_EQ(given, std::vector{1});
    for (int round = 0; round < 2; ++round) {
        isPopUpOpen = false;
        // 89 of 100 is short of 0.9, so the first round brings index 2 and the second brings
        // nothing new.
        hub.onCheckGiftThreshold(89, 100);
        game.Wait(1);
        EXPECT_EQ(given, (std::vector{1, 2}));
    }
}

TEST(Review, IsAskedForOnlyAfterEnoughPlayAndWhileThePlayerMayAct) {
    Playtest game{"P"};
    const auto promptsAfter = [&](float seconds) {
        const size_t before = ServiceCalls("review").size();
        game.Systems().Find<GameRuleSystem>()->OnUpdate(seconds);
        game.Hub().onRequestReview();
        game.Wait(1);
        return ServiceCalls("review").size() > before;
    };
    EXPECT_FALSE(promptsAfter(178));
    game.Stat().playable = false;
    EXPECT_FALSE(promptsAfter(2));
    game.Stat().playable = true;
    // No time is added, so the blocked play was all that held the last request back.
    EXPECT_TRUE(promptsAfter(0));
    EXPECT_FALSE(promptsAfter(897));
    EXPECT_TRUE(promptsAfter(2));
}

}  // namespace
}  // namespace Velmora
