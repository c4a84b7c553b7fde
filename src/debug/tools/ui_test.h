// Feeds the game's canvases with made-up values, in a scene without the game's systems, so that each screen and
// animation can be watched on its own. It makes a button for each operation; start it with `--scene UITestScene`.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "views/hud/quest_canvas.h"
#include "views/menus/collection_ui_data.h"
#include "views/menus/stone_list_panels.h"

namespace Velmora {

// Declarations are enough for the canvases held only through `Ref`. The quest canvas needs its
// full header, because `Quest` derives from a record nested in it.
class AssignArrow;
class CoinCanvas;
class CollectionCanvas;
class DepthMonitorAnimator;
class DrillBarCanvas;
class HealthBar;
class MissionCanvas;
class ShopCanvas;
class StoneListCanvas;
class SwipeToMoveCanvas;
class TutorialArrow;
class UpgradeCanvas;
class UpgradeMinerTentCanvas;
struct PurchasePriceOff;

class UITest final : public Behaviour {
public:
    /// The price and the coins that are left after a payment of at most `payAmount`.
    static std::pair<int, int> CalculateSubstraction(int payAmount, int currentPrice, int currentCoin);
    // Gives "1h 2m 5s" above an hour and "2m 5s" otherwise; a negative time counts as zero.
    static std::string CountdownText(double secondsLeft);

    void Describe(Fields& fields) override;

private:
    // The display records, as content writes them.
    struct Quest : QuestCanvas::QuestUIData {
        void Describe(Fields& fields);
    };
    // Like the records beside it, adds no data to its base, so copying it into the plain record
    // for a canvas loses nothing.
    struct Collected : CollectionUIData {
        void Describe(Fields& fields);
    };
    struct Stone : StoneUIData {
        void Describe(Fields& fields);
    };

    void OnCreated() override;
    void CreateButtons();

    void SetupCollectionCanvas();
    void SetupStoneListCanvas();
    void SetupUpgradeCanvas();
    void UpdateCoinCanvas();
    void UpdateDrillBarCanvas();
    void UpdateDepthMonitor();
    // Returns the stored record itself, so copy it before changing anything. Throws when there are
    // no quests.
    Quest& CurrentQuest();
    void ShowQuestCanvas();
    void UpdateQuestCanvas();
    void HideQuestCanvas();
    void UpdateStoneListButton();
    void ShowNewStonePanel();
    void ShowNewCollectionPanel();
    void ShowUpgradePanel();
    void HideUpgradePanel();
    void UpdateMinerTentCanvas();
    void UpdateMinerTentCanvasAndReducePrice();
    // Has to be started with `StartRoutine`, as it waits for the next frame between its steps.
    Routine PayIE();
    void SetupMissionCanvas();
    void ShowShopSalePanel();
    void SetupSaleButtons();
    void ShowSwipeToMoveCanvas();
    void HideSwipeToMoveCanvas();
    void SpawnHealthBar();
    void ReduceHealthBar();
    void SpawnAssignArrow();
    void StartAimingTutorialArrow();

    Ref<Button> buttonTemplate;
    Ref<Transform> buttonsRoot;

    Ref<CoinCanvas> coinCanvas;
    Ref<DrillBarCanvas> drillBarCanvas;
    Ref<DepthMonitorAnimator> depthMonitorAnimator;
    Ref<QuestCanvas> questCanvas;
    Ref<StoneListCanvas> stoneListCanvas;
    Ref<CollectionCanvas> collectionCanvas;
    Ref<UpgradeCanvas> upgradeCanvas;
    Ref<UpgradeMinerTentCanvas> upgradeMinerTentCanvas;
    Ref<MissionCanvas> missionCanvas;
    Ref<ShopCanvas> shopCanvas;
    Ref<SwipeToMoveCanvas> swipeToMoveCanvas;
    // Copied for each spawned bar, while `cachedHealthBars` keeps the copies.
    Ref<HealthBar> healthBarTemplate;
    Ref<AssignArrow> assignArrowTemplate;
    Ref<Transform> healthBarSpawnPos, assignArrowSpawnPos;
    Ref<TutorialArrow> tutorialArrow;
    Ref<FloorQuestImplementations> dailyQuests, weeklyQuests;
    Ref<AFieldItem> dailyBonusCompletionistReward, weeklyBonusCompletionistReward;
    Ref<PurchasePriceOff> saleProduct;
    // The quest operations, "New treasure" and "New stone" each read an entry from these three
    // lists, and throw if theirs is empty.
    std::vector<Quest> questUIData;
    std::vector<Collected> collectionUIData;
    std::vector<Stone> stoneInfos;

    bool autoSetup = false;
    // Raised by "Add coin" and spent by "Pay tent", which does nothing to the price while this is
    // 0.
    int coin = 0;
    int currentCoalCount = 0, maxCoalCount = 10;
    // No button moves the index, so content chooses the quest. The count belongs to the quest
    // shown last and restarts with it.
    int currentQuestIndex = 0, currentQuestCount = 0;
    int currentStoneCount = 0, maxStoneCount = 10;
    // What is left to pay. It falls with each payment and is not restored during a run.
    int currentUpgradeMinerTentPrice = 50;
    int currentHealth = 10, maxHealth = 10;
    std::vector<Ref<HealthBar>> cachedHealthBars;
};

}  // namespace Velmora
