/*
 * Checks grants, the inventory, currency counters, the reward window and mission rows against a
 * running game that each test gets afresh from the fixture. Grants pass through a module made by
 * the factory and reach the game by its hub, while views are built from templates and driven by a
 * presenter or directly. Presenters work on the game's own store, so what a grant or the save puts
 * there is what they start from.
 */
#include <gmock/gmock.h>

#include "app/application.h"
#include "core/game_entry.h"
#include "core/windows/common_windows.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "model/economy/currency_definition.h"
#include "model/field_items/timed_items.h"
#include "model/out_game/grant_types.h"
#include "model/out_game/item_models.h"
#include "model/save/player_save_data.h"
#include "support/playtest.h"
#include "systems/out_game/grant_modules.h"
#include "systems/out_game/item_presenters.h"
#include "views/out_game/item_views.h"
#include "views/out_game/mission_views.h"

namespace Velmora {
namespace {

struct OutGame : testing::Test {
    Playtest game{"P . . c"};

    CoreSettingsInstance& Settings() { return game.App().Entry()->settingsInstance; }
    // Works on a copy that carries the amount, so one grant object can serve several calls, with
    // its model swapped in between.
    void Grant(const AGrantType& grant, int amount) {
        GrantModuleFactory(&Settings()).Create(*grant.Copy(amount))->Grant(game.Hub());
    }
    template <class View>
    Ref<View> Make(const char* name) {
        return Instantiate(Assets::FindTemplate(name))->Get<View>();
    }
};

TEST_F(OutGame, TimeWithoutAdsAddsUpAndNeverEndsOnceItIsForGood) {
    const AdsSaveData& ads = game.Saved<AdsSaveData>();
    const DateTime start = game.clock.now;
    Grant(GrantType_NoAds{}, 3600);
    game.MoveClock(600);
    Grant(GrantType_NoAds{}, 3600);
    // The second hour is added to the end of the first, not to the present: start + 7200, where
    // counting from now would give start + 4200.
    EXPECT_NEAR((FromBinaryDate(ads.noAdsDepriveDate) - start).TotalSeconds(), 7200, 1);
    // 600 + 6601 = 7201 seconds since the start, one past the end of both grants, so the ads must
    // be back.
    game.MoveClock(6601);
    game.RunFrames(2);
    EXPECT_TRUE(ads.isShowInterstitial);

    // An amount of 0 means for good. The grants of 60 before and after it must not put an end to
    // it, and the 600 seconds that follow outlast both of them together.
    for (const int seconds : {60, 0, 60}) Grant(GrantType_NoAds{}, seconds);
    game.MoveClock(600);
    game.RunFrames(2);
    EXPECT_FALSE(ads.isShowInterstitial || ads.isShowBanner);
}

TEST_F(OutGame, GrantsReachTheGame) {
    const auto tokens = Assets::Find<CurrencyModel>("TokenModel");
    const auto tnt = Assets::Find<ExplosiveModel>("TntModel");
    const int tokensBefore = game.Hub().getCurrencyCount(tokens->definition);
    const int tntBefore = game.Hub().getExplosiveCount(tnt->attribute);
    GrantType_Item item;
    // No model is set yet, so this must pass without harm and leave both counts below unaffected.
    Grant(item, 5);
    item.model = tokens;
    Grant(item, 200);
    item.model = tnt;
    Grant(item, 10);
    EXPECT_EQ(game.Hub().getCurrencyCount(tokens->definition), tokensBefore + 200);
    EXPECT_EQ(game.Hub().getExplosiveCount(tnt->attribute), tntBefore + 10);

    FieldItemPickaxeData pickaxe;
    // Has to listen before the grant is made, as the data is caught only when the event is raised.
    game.Hub().onChangeSpecialPickaxe.Add([&](bool, const FieldItemPickaxeData& data) { pickaxe = data; });
    GrantType_FieldItem timed;
    timed.model = Assets::Find<FieldItem_Pickaxe>("GoldenPickaxe");
    Grant(timed, 3600);
    EXPECT_TRUE(pickaxe.isPurchase);
    EXPECT_EQ(pickaxe.time, 3600);
    timed.model = Assets::Find<FieldItem_Vehicle>("Scooter");
    Grant(timed, 86400);
    game.Wait(1);
    EXPECT_TRUE(game.Stat().ridingVehicle);
}

TEST_F(OutGame, TheInventoryKeepsItsCapAndItsGridFollows) {
    InventoryItemModel lamp;
    lamp.maxCount = 10;
    const auto grid = Make<InventoryView>("InventoryGrid");
    InventoryPresenter inventory(&game.Store(), grid);
    GrantType_Item grant;
    grant.model = &lamp;
    // The lamps come in by a grant, not by the presenter, yet they count toward its cap: 8 + 3 =
    // 11 is over 10 and refused, while 8 + 2 = 10 just fits.
    Grant(grant, 8);

    EXPECT_EQ(inventory.Add(&lamp, 3), InventoryFlowResultCode::InventoryFull);
    EXPECT_EQ(inventory.Add(&lamp, 2), InventoryFlowResultCode::Success);
    ASSERT_EQ(grid->inventoryViewInstances.size(), 1u);
    EXPECT_EQ(grid->inventoryViewInstances[0].view->amountText->text, "10");
    // A refused request takes nothing, or the next one could not find all 10. That one empties the
    // stack, and its cell leaves the grid.
    EXPECT_EQ(inventory.Consume(&lamp, 11), InventoryConsumeResultCode::NotEnoughItem);
    EXPECT_EQ(inventory.Consume(&lamp, 10), InventoryConsumeResultCode::Success);
    EXPECT_TRUE(grid->inventoryViewInstances.empty());
}

TEST_F(OutGame, ACountThatIsSentBackToItsStartFinishes) {
    const auto view = Make<CurrencyView>("TokenModelCounter");
    game.Saved<ItemSaveData>().FlowCurrency(view->showCurrencyModel, 300);
    CurrencyPresenter currency(&game.Store(), {view});
    // 301 is more than the 300 held and must change nothing. Taking 200 then leaves 100, and half
    // a second into the count the text stands midway between 300 and 100.
    currency.Consume(view->showCurrencyModel, 301);
    currency.Consume(view->showCurrencyModel, 200);
    currency.OnUpdate(0.5f);
    EXPECT_EQ(view->amountText->text, "200");

    // Turned round at 200, the count heads for the very number it set out from. It must still run
    // there and then stop, not take itself for finished with 200 on show.
    view->OnChangedCurrencyAmount(300);
    currency.OnUpdate(1);
    EXPECT_EQ(view->amountText->text, "300");
    EXPECT_FALSE(view->IsUpdating());
}

TEST_F(OutGame, TheRewardWindowRevealsWhatFitsAndTellsOnlyItsLastCaller) {
    const auto window = Settings().GetUtility<CommonWindowUtility>()->OpenWindow<ItemGetWindow>();
    const Ref<AItemModel> tnt = Assets::Find<ExplosiveModel>("TntModel");
    // Tells the two callbacks apart: the first adds 10 and the second 1, so a final 1 means that
    // only the second ran, and once.
    int closed = 0;
    window->Setup({{tnt, 1}}, [&] { closed += 10; });
    window->Setup({{tnt, 111}, {tnt, 222}, {tnt, 333}, {tnt, 444}}, [&] { ++closed; });
    EXPECT_THAT(game.log.warnings, testing::Contains(testing::HasSubstr("[ItemGetWindow]")));
    // The amounts appear one after another: the first is out by 0.33 seconds but not the second,
    // and the third by 0.83.
    game.Wait(0.33f);
    EXPECT_TRUE(game.Shows("111"));
    EXPECT_FALSE(game.Shows("222"));
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("333"));
    game.Press("OK");
    EXPECT_EQ(closed, 1);
}

TEST_F(OutGame, AMissionRowOffersItsClaimOnlyWhenCompleteAndUntaken) {
    const auto row = Make<MissionView>("OutGameMissionRow");
    for (auto [isDone, isTaken, canClaim] :
         {std::tuple{false, false, false}, {true, false, true}, {true, true, false}}) {
        // The first mission is complete in every case, so isDone alone decides between 1/2 and
        // 2/2.
        row->SetupAllComplete({}, {{{{"a", true, 1}}, {{"b", isDone, 1}}}, isTaken}, {});
        EXPECT_EQ(row->missionProgressText->text, isDone ? "2/2" : "1/2");
        EXPECT_EQ(row->claimButton->interactable, canClaim);
    }
}

}  // namespace
}  // namespace Velmora
