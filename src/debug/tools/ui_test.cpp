/*
 * Drives the canvases by hand: every button runs one operation, which changes a counter or builds
 * a made-up record and passes it to a canvas. `OnCreated` makes the buttons and, with `autoSetup`,
 * also answers the queries of the collection and stone canvases. The counters are members, so
 * presses build on each other: coins added by one button are spent by the tent payment of another.
 * Payments and arrows run over several frames as routines, while the other operations finish
 * within the click.
 */
#include "debug/tools/ui_test.h"

#include <fmt/core.h>

#include "engine/random.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "model/definitions/purchase_price_off.h"
#include "model/economy/product_definition.h"
#include "model/field_items/field_item.h"
#include "model/game_event.h"
#include "model/missions/tutorial_quest_definition.h"
#include "views/hud/currency_canvases.h"
#include "views/hud/drill_bar_canvas.h"
#include "views/hud/swipe_to_move_canvas.h"
#include "views/menus/collection_canvas.h"
#include "views/menus/mission_canvas.h"
#include "views/menus/shop/shop_canvas.h"
#include "views/menus/stone_list_canvas.h"
#include "views/menus/upgrade_canvas.h"
#include "views/world/drill_animator.h"
#include "views/world/stone_markers.h"
#include "views/world/tutorial_arrow.h"
#include "views/world/upgrade_miner_tent_canvas.h"

namespace Velmora {
namespace {

// In seconds. `PayIE` makes at most one payment per interval.
constexpr float payInterval = 0.1f;
constexpr float assignArrowSeconds = 3;
// Long enough to show both forms of the countdown: it starts with hours and changes to minutes and
// seconds after 6400 seconds.
constexpr double saleSeconds = 10000;

// Makes one mission from each quest definition, with random progress. The progress can pass the
// maximum of 5, so the tab also shows missions that are complete.
MissionTabData DummyMissions(const std::string& id, const FloorQuestImplementations& quests, const AFieldItem& bonus) {
    MissionTabData tab{.completionist{.id = id, .rewardIcon = bonus.Icon(), .rewardCount = 1, .maxCount = 5}};
    for (const Ref<TutorialQuestDefinition>& quest : quests.questLists) {
        // A quest may have no rewards; it then gets no icon and a count of 0, and `rewards[0]` is
        // not touched.
        const bool hasReward = !quest->rewards.empty();
        tab.missions.push_back({.id = std::to_string(Random::Range(0, 100)),
                                .icon = quest->icon,
                                .title = quest->description,
                                .currentCount = Random::Range(0, 8),
                                .maxCount = 5,
                                .rewardIcon = hasReward ? quest->rewards[0]->GetSprite(nullptr) : nullptr,
                                .rewardCount = hasReward ? quest->rewards[0]->getAmount : 0});
    }
    return tab;
}

// The suffix tells apart several entries made from the same sale, which all share one product id.
// The sale needs at least one icon, or `at(0)` throws.
ShopSalePanel::ShopSaleUIData DummySale(const PurchasePriceOff& sale, const std::string& suffix) {
    return {sale.productDefinition->uniqueID, sale.title + suffix, {sale.iconList.at(0)}, {sale.title}};
}

// Counts from the start of the clock, not from the opening of a panel, so the panel and the sale
// buttons show the same time. After 400 seconds, 9600 are left, which gives "2h 40m 0s".
std::string SaleCountdown() { return UITest::CountdownText(saleSeconds - Time::Elapsed()); }

// Each arrow gets a routine of its own, so several can be on screen, and each leaves three seconds
// after it came.
Routine HideLaterIE(Ref<AssignArrow> arrow) {
    co_await WaitSeconds(assignArrowSeconds);
    arrow->HideAndDestroyUI();
}

}  // namespace

std::pair<int, int> UITest::CalculateSubstraction(int payAmount, int currentPrice, int currentCoin) {
    // Taking the smallest of the three keeps both results from falling below zero. With a payment
    // of 5, a price of 12 and 3 coins, 3 are paid, which leaves a price of 9 and no coins.
    const int paid = std::min({payAmount, currentPrice, currentCoin});
    return {currentPrice - paid, currentCoin - paid};
}

std::string UITest::CountdownText(double secondsLeft) {
    // Drops the fraction and holds the text at "0m 0s" once the time has run out.
    const int seconds = std::max(0, static_cast<int>(secondsLeft));
    // Hours appear only above 3600 seconds: 3725 gives "1h 2m 5s", but exactly 3600 gives "60m
    // 0s".
    return secondsLeft > 3600 ? fmt::format("{}h {}m {}s", seconds / 3600, seconds % 3600 / 60, seconds % 60)
                              : fmt::format("{}m {}s", seconds / 60, seconds % 60);
}

void UITest::OnCreated() {
    CreateButtons();
    // The three set-ups below have no button, so this flag decides whether they run at all.
    if (!autoSetup) return;
    SetupCollectionCanvas();
    SetupStoneListCanvas();
    SetupUpgradeCanvas();
}

void UITest::CreateButtons() {
    // A new operation needs only a row here and a method without parameters.
    const std::pair<const char*, void (UITest::*)()> operations[] = {
        {"Add coin", &UITest::UpdateCoinCanvas},
        {"Add coal", &UITest::UpdateDrillBarCanvas},
        {"Show depth", &UITest::UpdateDepthMonitor},
        {"Show quest", &UITest::ShowQuestCanvas},
        {"Count quest", &UITest::UpdateQuestCanvas},
        {"Hide quest", &UITest::HideQuestCanvas},
        {"Add stone", &UITest::UpdateStoneListButton},
        {"New stone", &UITest::ShowNewStonePanel},
        {"New treasure", &UITest::ShowNewCollectionPanel},
        {"Show upgrades", &UITest::ShowUpgradePanel},
        {"Hide upgrades", &UITest::HideUpgradePanel},
        {"Tent price", &UITest::UpdateMinerTentCanvas},
        {"Pay tent", &UITest::UpdateMinerTentCanvasAndReducePrice},
        {"Set missions", &UITest::SetupMissionCanvas},
        {"Sale panel", &UITest::ShowShopSalePanel},
        {"Sale buttons", &UITest::SetupSaleButtons},
        {"Show swipe", &UITest::ShowSwipeToMoveCanvas},
        {"Hide swipe", &UITest::HideSwipeToMoveCanvas},
        {"Health bar", &UITest::SpawnHealthBar},
        {"Lose health", &UITest::ReduceHealthBar},
        {"Assign arrow", &UITest::SpawnAssignArrow},
        {"Guide arrow", &UITest::StartAimingTutorialArrow},
    };
    for (const auto& [label, operation] : operations) {
        const Ref<Button> button = Instantiate(buttonTemplate, buttonsRoot);
        // The template must have a `Text` among its children, as the result is used without a
        // check.
        button->Self().GetInChildren<Text>()->text = label;
        button->onClick.Add(this, operation);
    }
}

void UITest::SetupCollectionCanvas() {
    // The list is copied anew for each query, cut down to the plain records that the canvas knows.
    collectionCanvas->GetCollection.Set(
        this, [this] { return std::vector<CollectionUIData>(collectionUIData.begin(), collectionUIData.end()); });
    // Whichever entry the canvas asks about, it gets the first one, so the content needs at least
    // one.
    collectionCanvas->GetNewCollectionUIData.Set(this,
                                                 [this](const CollectionUIData&) { return collectionUIData.at(0); });
    collectionCanvas->OnCollectionButtonClicked.Set(this, &UITest::ShowNewCollectionPanel);
    collectionCanvas->SetCollectionButtonShown(true);
}

void UITest::SetupStoneListCanvas() {
    stoneListCanvas->GetStoneList.Set(
        this, [this] { return std::vector<StoneUIData>(stoneInfos.begin(), stoneInfos.end()); });
    stoneListCanvas->GetMaxCount.Set([] { return 10; });
    stoneListCanvas->UpdateStoneListButton(currentStoneCount, maxStoneCount);
}

void UITest::SetupUpgradeCanvas() {
    // Drops the handlers added so far, so that these two clicks do not run them.
    upgradeCanvas->OnRewardButtonClicked.Clear();
    upgradeCanvas->OnCloseButtonClicked.Clear();
}

void UITest::UpdateCoinCanvas() {
    ++coin;
    coinCanvas->UpdateUI(coin, coin, true, true);
}

void UITest::UpdateDrillBarCanvas() {
    drillBarCanvas->ShowUI();
    // The count goes up before it is shown and is not held at the maximum: the eleventh press
    // passes 11 of 10.
    drillBarCanvas->UpdateUILerp(++currentCoalCount, maxCoalCount);
    // Hands over the sprite that the image already has, so no floor data is needed for the icon.
    drillBarCanvas->SetupUI({100, 200}, 400, drillBarCanvas->nextFloorIconImage->sprite);
}

// Shows the coal count as the depth, so the value moves only after "Add coal" has been pressed.
void UITest::UpdateDepthMonitor() { depthMonitorAnimator->UpdateUI(currentCoalCount); }

UITest::Quest& UITest::CurrentQuest() {
    // The index wraps around: with three quests, index 7 picks the second. For an empty list the
    // divisor becomes 1, which avoids a division by zero, and `at(0)` then throws.
    return questUIData.at(currentQuestIndex % std::max<size_t>(questUIData.size(), 1));
}

void UITest::ShowQuestCanvas() {
    questCanvas->ShowUI(CurrentQuest());
    // Starts the count again, so the next "Count quest" shows 0.
    currentQuestCount = 0;
}

void UITest::UpdateQuestCanvas() {
    // Works on a copy, because `CurrentQuest` returns the stored record, which must keep its own
    // count. The count is raised after use, so presses show 0, 1, 2 and so on.
    Quest quest = CurrentQuest();
    quest.currentCount = currentQuestCount++;
    questCanvas->UpdateUI(quest);
}

void UITest::HideQuestCanvas() { questCanvas->HideUI(); }

void UITest::UpdateStoneListButton() { stoneListCanvas->UpdateStoneListButton(++currentStoneCount, maxStoneCount); }

void UITest::ShowNewStonePanel() { stoneListCanvas->ShowNewStonePanel(stoneInfos.at(0)); }

void UITest::ShowNewCollectionPanel() {
    // The panel wants a callback, and here there is nothing to do in it.
    collectionCanvas->ShowNewCollectionPanel(collectionUIData.at(0), [] {});
}

void UITest::ShowUpgradePanel() { upgradeCanvas->ShowUI({.rewardCoin{.coin = 123}}); }

void UITest::HideUpgradePanel() { upgradeCanvas->HideUI(); }

void UITest::UpdateMinerTentCanvas() { upgradeMinerTentCanvas->UpdateUI(currentUpgradeMinerTentPrice); }

void UITest::UpdateMinerTentCanvasAndReducePrice() { StartRoutine(PayIE()); }

Routine UITest::PayIE() {
    // The price is paid off in small steps until it or the coins run out, and the canvas plays its
    // entry animation meanwhile.
    upgradeMinerTentCanvas->PlayAnimation(UpgradeMinerTentCanvas::AnimationMode::Enter);
    // A reference to the member, so a part payment remains and a later press goes on from there.
    int& price = currentUpgradeMinerTentPrice;
    // A tenth of the price at the start, rounded up. A price of 50 gives 5, so ten payments clear
    // it; with 12 coins the payments are 5, 5 and 2, and 38 remains. Without the rounding, a price
    // below 10 would give 0 and the loop would not end.
    const int payAmount = (price + 9) / 10;
    for (float waited = 0; price > 0 && coin > 0;) {
        waited += Time::DeltaTime();
        if (waited >= payInterval) {
            // The surplus over the interval is dropped, so a long frame still makes a single
            // payment.
            waited = 0;
            std::tie(price, coin) = CalculateSubstraction(payAmount, price, coin);
            coinCanvas->UpdateUI(coin, coin, false, false);
            UpdateMinerTentCanvas();
        }
        // Must run on every pass, paid or not: it lets the game draw, and without it `waited`
        // would add up the same frame's time again and again.
        co_await NextFrame();
    }
    upgradeMinerTentCanvas->PlayAnimation(UpgradeMinerTentCanvas::AnimationMode::Idle);
}

void UITest::SetupMissionCanvas() {
    // A query without a handler answers false, which keeps the tabs' badges up.
    MissionMenuDelegates delegates;
    // The tab is made once, when the handler is added, and each query returns a copy. The random
    // numbers therefore stay the same until "Set missions" is pressed again.
    delegates.GetDailyQuestData.Add(
        [tab = DummyMissions("Daily", *dailyQuests, *dailyBonusCompletionistReward)] { return tab; });
    delegates.GetWeeklyQuestData.Add(
        [tab = DummyMissions("Weekly", *weeklyQuests, *weeklyBonusCompletionistReward)] { return tab; });
    delegates.CanHideRedBadge.Add([] { return true; });
    delegates.GetResetTimeDaily.Add([] { return ResetTimeData{0, 1, 1, 1}; });
    delegates.GetResetTimeWeekly.Add([] { return ResetTimeData{1, 1, 1, 1}; });
    missionCanvas->SetupUI(true, delegates);
}

// The countdown is passed as a function, not as a text, so the panel can ask for the time left
// again.
void UITest::ShowShopSalePanel() { shopCanvas->ShowSalePanel(DummySale(*saleProduct, " SALE"), SaleCountdown, {}); }

void UITest::SetupSaleButtons() {
    // Set before the buttons are made, so the answer is ready when they ask. Every product gets
    // the same countdown, whatever its id.
    shopCanvas->onGetSaleTimer.Set([](const std::string&) { return SaleCountdown(); });
    for (const char* suffix : {" SALE 1", " SALE 2"})
        shopCanvas->CreateSaleButton(DummySale(*saleProduct, suffix), false);
}

void UITest::ShowSwipeToMoveCanvas() {
    // Hiding ends the hint for good.
    if (!swipeToMoveCanvas) return;
    // The canvas may be inactive in the scene, so its object is switched on before the hint is
    // shown.
    swipeToMoveCanvas->Self().SetActive(true);
    swipeToMoveCanvas->ShowUI();
}

void UITest::HideSwipeToMoveCanvas() {
    // The hint may already be gone, and then a further press does nothing.
    if (swipeToMoveCanvas) swipeToMoveCanvas->HideUI();
}

void UITest::SpawnHealthBar() {
    // Bars pile up at the same place, one for each press, and a new one starts at the health that
    // the others have reached.
    cachedHealthBars.push_back(Instantiate(healthBarTemplate, healthBarSpawnPos->Position(), noRotation));
    cachedHealthBars.back()->UpdateUI(currentHealth, maxHealth);
}

void UITest::ReduceHealthBar() {
    --currentHealth;
    // All bars share one health value. A bar that no longer exists leaves an empty reference in
    // the list, which is passed over.
    for (const Ref<HealthBar>& bar : cachedHealthBars)
        if (bar) bar->UpdateUI(currentHealth, maxHealth);
}

void UITest::SpawnAssignArrow() {
    StartRoutine(HideLaterIE(Instantiate(assignArrowTemplate, assignArrowSpawnPos->Position(), noRotation)));
}

void UITest::StartAimingTutorialArrow() {
    // The player is looked up by name at each press; in a scene without one, the arrow stays as it
    // is.
    if (const Ref<SceneObject> player = Scenes::FindObject("Player"))
        tutorialArrow->StartAiming(tutorialArrow->GetSceneObject(), player);
}

void UITest::Quest::Describe(Fields& fields) {
    // Leaves out `currentCount`, which `UpdateQuestCanvas` fills in on its copy.
    fields("icon", icon)("title", title)("maxCount", maxCount)("rewardIcon", rewardIcon);
}

void UITest::Collected::Describe(Fields& fields) {
    fields("displayName", displayName)("icon", icon)("desc", desc)("currentCount", currentCount);
    fields("initialValue", initialValue)("valueBefore", valueBefore)("valueAfter", valueAfter);
    fields("valueDisplayTemplate", valueDisplayTemplate);
}

void UITest::Stone::Describe(Fields& fields) {
    fields("icon", icon)("price", price)("count", count)("priceIcon", priceIcon);
}

void UITest::Describe(Fields& fields) {
    // The strings are the names under which content stores the values, so changing one cuts it off
    // from existing content. The counts of coal, stones and quest progress are not listed and
    // start from their initial values in the header.
    fields("buttonTemplate", buttonTemplate)("buttonsRoot", buttonsRoot);
    fields("coinCanvas", coinCanvas)("drillBarCanvas", drillBarCanvas)("depthMonitorAnimator", depthMonitorAnimator);
    fields("questCanvas", questCanvas)("stoneListCanvas", stoneListCanvas)("collectionCanvas", collectionCanvas);
    fields("upgradeCanvas", upgradeCanvas)("upgradeMinerTentCanvas", upgradeMinerTentCanvas);
    fields("missionCanvas", missionCanvas)("shopCanvas", shopCanvas)("swipeToMoveCanvas", swipeToMoveCanvas);
    fields("healthBarTemplate", healthBarTemplate)("healthBarSpawnPos", healthBarSpawnPos);
    fields("assignArrowTemplate", assignArrowTemplate)("assignArrowSpawnPos", assignArrowSpawnPos);
    fields("tutorialArrow", tutorialArrow)("dailyQuests", dailyQuests)("weeklyQuests", weeklyQuests);
    fields("dailyBonusCompletionistReward", dailyBonusCompletionistReward);
    fields("weeklyBonusCompletionistReward", weeklyBonusCompletionistReward)("saleProduct", saleProduct);
    fields("questUIData", questUIData)("collectionUIData", collectionUIData)("stoneInfos", stoneInfos);
    fields("autoSetup", autoSetup)("coin", coin)("maxCoalCount", maxCoalCount)("currentQuestIndex", currentQuestIndex);
    fields("maxStoneCount", maxStoneCount)("currentUpgradeMinerTentPrice", currentUpgradeMinerTentPrice);
    fields("currentHealth", currentHealth)("maxHealth", maxHealth);
}

}  // namespace Velmora
