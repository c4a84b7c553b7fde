// The event hub: the one channel between the systems of a game scene, made anew with each scene. Handlers run in the
// order of the systems. A member that returns a value is a query, whatever its name; with no handler it answers with an
// empty value, and any other member then does nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/math.h"
#include "base/routine.h"
#include "base/signal.h"
#include "model/declarations.h"
#include "model/haptics_type.h"

namespace Velmora {

class GameEvent : public Object {
public:
    GameEvent();
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;
    ~GameEvent() override;

    /// The common use of `onPlaySE`: once, heard flat and without a fade.
    void PlayFlatSE(Ref<AudioClip> clip, bool isEnforce = false) const;

    // Entities and timed sequences.
    Signal<void(Ref<Entity> entity)> onSpawnedEntity;
    Signal<void(Ref<Entity> entity)> onRemovedEntity;
    /// Steps the sequence once a frame until it ends. The owner may be null.
    Signal<void(AGameSystem* owner, Routine sequence)> onTweenActivate;
    Signal<void(float seconds, std::function<void()> onFinished)> onTweenDelay;
    Signal<void(Ref<MeshRenderer> renderer)> onUpdateInstancingDeltaTime;
    Signal<void(const std::vector<Ref<MeshRenderer>>& renderers, int shownIndex)> onPlayInstancingAnimation;

    // The game as a whole.
    Signal<void()> onGameStart;
    Signal<void(bool isPlayable)> onChangePlayable;
    Signal<void()> onChangeDay;
    Signal<bool()> getIsDebugMode;
    Signal<void()> onRequestReview;
    Signal<void()> onWatchedAds;

    // Touch. Points are screen pixels from the bottom left.
    Signal<void(bool isEnabled)> onEnableTounch;
    Signal<void(Vec3 point)> onOneTouchBegin;
    Signal<void(Vec3 point)> onOneTouchMove;
    Signal<void(Vec3 point)> onOneTouchStayed;
    Signal<void(Vec3 point)> onOneTouchEnded;
    Signal<void(Vec3 point)> onOneTouchCanceled;
    Signal<void(Vec3 point)> onDoubleTouch;
    Signal<void(Vec3 point)> onLongTouchBegin;

    // Sound and haptics.
    /// Heard flat without a target. Answers null when too many of the clip are playing and the play is not enforced.
    Signal<Ref<AudioSource>(Ref<AudioClip> clip, Ref<SceneObject> target, float time, bool isLoop, bool isFade,
                            bool isEnforce)>
        onPlaySE;
    Signal<void(Ref<AudioSource> source, bool isFade)> onStopLoopSE;
    Signal<void(float volume)> onChangeAmbientSoundVolume;
    Signal<void(float volume)> onChangeBGMVolume;
    Signal<void(float volume)> onChangeSEVolume;
    Signal<float()> getBGMVolume;
    Signal<float()> getSEVolume;
    Signal<void(HapticsType type)> onVibrate;
    Signal<void(bool isValid)> onChangeIsValidVibration;
    Signal<bool()> getIsValidVibration;

    // Which floor this is, and leaving it.
    Signal<Ref<FloorDefinition>()> getCurrentFloorDefinition;
    Signal<Ref<FloorDefinition>(const std::string& floorID)> getFloorDefinition;
    Signal<Ref<FloorDefinition>()> getNextFloorDefinition;
    Signal<Ref<FloorGroup>()> getCurrentFloorGroup;
    Signal<int()> getCurrentFloorGroupIndex;
    Signal<std::vector<Ref<FloorGroup>>()> getAllFloorGroups;
    /// Counted from 0 within the floor's group.
    Signal<int()> getCurrentFloorIndex;
    Signal<bool(const std::string& floorID)> getIsLastFloorInGroup;
    Signal<bool(const std::string& floorID)> getIsLastFloor;
    /// Begins the departure; `onNextFloor` follows when it has played.
    Signal<void()> onNextFloorEffect;
    Signal<void()> onNextFloor;
    Signal<void(const std::string& floorID)> onChangeFloor;
    Signal<void(Ref<FloorGroup> floorGroup)> onLevelUpFloorGroup;
    Signal<void()> onLoopFloor;
    Signal<void(Ref<NextFloorCanvasComponent> gate, NextMode mode)> onShowNextFloorCanvas;
    Signal<void(Ref<NextFloorCanvasComponent> gate)> onHideNextFloorCanvas;

    // The floor's layout and progress.
    Signal<std::vector<std::shared_ptr<ProxyCell>>()> getFloorMainProxyGrid;
    /// The centre of the cell that holds a world position.
    Signal<Vec3(Vec3 position)> getFloorTilePos;
    Signal<void(std::shared_ptr<FloorSaveData> floor)> onSaveFloor;
    Signal<void(std::shared_ptr<FloorSaveData> floor)> onLoadFloor;
    /// The coal quota ("norma") has just been met.
    Signal<void()> onNormaClear;
    Signal<bool()> getIsNormalClear;
    /// Marks the floor clear in its save record.
    Signal<void()> onFloorClear;
    Signal<void()> onFloorCleared;
    Signal<void(int currentCoal, int maxCoal)> onCheckGiftThreshold;

    // Camera and movement.
    Signal<void(Ref<CameraFollowerComponent> follower, Ref<Camera> camera)> onSetCamera;
    /// Flies to the target, runs the sequence there and flies back.
    Signal<void(Ref<CameraFollowerComponent> follower, Ref<SceneObject> target, Routine atTarget,
                std::function<void()> onFinished)>
        onFocusCamera;
    Signal<void(float seconds)> onStartShakeCamera;
    /// Whether a world position is on screen.
    Signal<bool(Vec3 position)> onIsAngleOfView;
    Signal<void(Ref<MoveComponent> mover, float speed)> onCurrentMoveSpeedChanged;

    // Location markers. An id is told apart by its address, not by its contents.
    Signal<Ref<LocationComponent>(const LocationID& id)> GetLocationByID;
    Signal<void(const LocationID& id)> onShowLocationIcon;
    Signal<void(const LocationID& id)> onHideLocationIcon;
    Signal<void(Ref<LocationComponent> location)> onMakeLocationIcon;
    Signal<void(Ref<LocationComponent> location)> onDestroyLocationIcon;
    Signal<void()> onForceShowAllLocationIcons;
    Signal<void()> onForceHideAllLocationIcons;

    // Stones and mining. A "collector" is whoever mines: the player or a miner.
    /// One swing of the collector's pickaxe has landed.
    Signal<void(Ref<NaturalResourceCollectorComponent> collector)> onCollectHit;
    /// Damage from anything but a pickaxe. The hitter may be null.
    Signal<void(Ref<NaturalResourceComponent> stone, int damage, Ref<SceneObject> hitter)> onHitDamage;
    Signal<void(Ref<NaturalResourceComponent> stone)> onStartCollectResource;
    Signal<void(Ref<NaturalResourceComponent> stone)> onInterruptCollect;
    Signal<void(Ref<NaturalResourceComponent> stone)> onFinishCollect;
    Signal<void(Ref<NaturalResourceCollectorComponent> collector, Ref<NaturalResourceComponent> stone)> onPlayerCollect;
    Signal<void()> onFinishPlayerCollect;
    /// Sends the collector's followers to the stone.
    Signal<void(Ref<NaturalResourceCollectorComponent> collector, Ref<NaturalResourceComponent> stone)>
        onAssignCollector;
    Signal<Ref<NaturalResourceComponent>(Ref<Entity> entity)> getNearResource;
    Signal<std::vector<Ref<NaturalResourceCollectorComponent>>()> GetAllNaturalResourceCollectors;
    Signal<void(Ref<SceneObject> target)> onGenerateAssignArrow;
    Signal<void()> onRemoveAssignArrow;
    Signal<void(bool isSpecial, const FieldItemPickaxeData& data)> onChangeSpecialPickaxe;
    Signal<void(int extraCapacity)> onDebugAddCapacity;

    // Drop items.
    /// Releases one drop from the stone toward whoever hit it.
    Signal<void(Ref<NaturalResourceComponent> stone, Ref<SceneObject> toward)> onCollectSpawnDropItem;
    Signal<Ref<Entity>(Ref<DropItemAttribute> kind, Vec3 position)> onDeliverySpawnDropItem;
    /// Lays out again the drops that were left by a stone.
    Signal<void(Ref<NaturalResourceComponent> stone, int count)> onLoadDropItem;
    Signal<void(Ref<SceneObject> origin)> onSpawnRandomDropItem;
    Signal<void(const std::string& dropItemID, int count)> onEnforceSpawnDropItem;
    Signal<void(Ref<NaturalResourceComponent> stone)> onEnforceGenerateDropItem;
    /// Turns the coal on the ground into drops of another kind.
    Signal<void(Ref<DropItemAttribute> kind)> onExchangeDropItems;
    Signal<void(Ref<DropItemComponent> item, Ref<NaturalResourceCollectorComponent> collector, Vec3 offset)>
        onCollectDropItem;
    Signal<void(Ref<DropItemComponent> item)> onCheckFirstGetDropItem;
    /// How many of a kind are held or have been handed in.
    Signal<int(Ref<DropItemAttribute> kind)> onCheckCollectDropItem;
    /// Closes the gap that an item has left in the carried stack.
    Signal<void(Ref<NaturalResourceCollectorComponent> collector, Ref<DropItemComponent> item, int index)>
        onDropItemAdjustmentPosition;
    /// The arc into a storage space or a cart.
    Signal<void(Ref<DropItemComponent> item, Ref<SceneObject> start, Vec3 end)> onPutItemEffect;
    /// The arc into the drill.
    Signal<void(Ref<DropItemComponent> item, Ref<SceneObject> start, Ref<SceneObject> end, bool isRemain)>
        onReleaseItemEffect;
    /// Takes delivered items out of the tallies and the save.
    Signal<void(const std::vector<Ref<DropItemComponent>>& items)> onRemoveDropItemList;

    // Delivering coal and selling ore.
    Signal<Ref<CoalReleasePointComponent>(Ref<DropItemAttribute> kind)> onSearchCoalReleasePoint;
    Signal<void(Ref<CoalReleasePointComponent> releasePoint)> onRemoveCoalReleaseArea;
    Signal<void(Ref<FuelTankComponent> tank, int amount)> onChargeCoal;
    Signal<void(Ref<FuelTankComponent> tank, int amount)> onUpdateCoalAreaUI;
    Signal<void(int amount, float seconds)> onUseFuelEffect;
    Signal<int()> getEverythingDeliverCoalCount;
    Signal<Ref<ResourceStorageSpaceComponent>(Ref<DropItemAttribute> kind)> onSearchStorageSpace;
    /// Hands ore to the lift, which pays the collector.
    Signal<void(Ref<SceneObject> lift, Ref<SceneObject> collector, const std::vector<Ref<DropItemComponent>>& items)>
        onExchangeDropItem;
    Signal<void(Ref<DropItemAttribute> kind, int count)> onChangeStockValue;
    Signal<int(Ref<DropItemAttribute> kind)> getStockItemValue;

    // Miners, also called minions and picmen. A "porter" leads a chain of them.
    Signal<void(Ref<PicManComponent> miner)> onSpawnPicMan;
    Signal<void(Ref<PicManComponent> miner)> onPicManFallGround;
    /// Commands, despite their names: the miner joins the porter's chain.
    Signal<void(Ref<PorterComponent> porter, Ref<PicManComponent> miner)> getPicmanFirst;
    Signal<void(Ref<PorterComponent> porter, Ref<PicManComponent> miner, bool isNext)> getPicman;
    Signal<void(Ref<PicManComponent> miner)> onResetMinion;
    Signal<void(Ref<PicManComponent> miner, Ref<SceneObject> collectPoint, Ref<SceneObject> despawnPoint)>
        onMinionReturnHouse;
    Signal<void(Ref<ReleasePointComponent> releasePoint, Ref<PorterComponent> porter,
                const std::vector<Ref<PicManComponent>>& miners)>
        onReleasePicmans;
    Signal<Ref<MinionSpawnerComponent>(Vec3 position)> onSearchNearSpawner;
    Signal<void(int minerCount)> onSpawnMinerUntil;
    Signal<void()> onMinionAdded;
    Signal<void()> onInstantUpgradeMinerCount;

    // Baggage. The two `get` members are notifications that a piece was picked up.
    Signal<void(Ref<BuggageHolderComponent> holder, Ref<BuggageComponent> buggage, Ref<StorageComponent> storage)>
        getBuggage;
    Signal<void(Ref<BuggageComponent> buggage, Ref<StorageComponent> storage)> getLargeBuggage;
    Signal<void(Ref<BuggageHolderComponent> holder, const std::vector<Ref<BuggageComponent>>& buggages,
                Ref<ReleasePointComponent> releasePoint)>
        onReleaseBuggage;
    Signal<void(Ref<StorageComponent> storage)> onUpgradedStorage;

    // Railways and minecarts. A cart is "liberated" once no stone blocks its rails.
    Signal<bool(Ref<RailwayComponent> railway)> getIsCanOpening;
    Signal<void(Ref<RailwayComponent> railway)> onMinecartLiberation;
    Signal<void(Ref<RailwayComponent> railway)> onMinecartOperation;
    Signal<void(Ref<MinecartComponent> cart)> onSetLiberation;
    Signal<void(Ref<MinecartComponent> cart, Ref<RailwayComponent> railway)> onSetSplineContainer;
    Signal<void(Ref<MinecartComponent> cart)> onResetMinecart;
    Signal<bool(Ref<MinecartComponent> cart)> onCheckCanMinecartMove;
    Signal<void(Ref<MinecartComponent> cart, bool isFarSide)> onStartMoveMinecart;
    Signal<void(Ref<MinecartComponent> cart, Ref<SceneObject> player, bool isFarSide)> OnMinecartEnterPlayer;
    Signal<void(Ref<MinecartComponent> cart)> onActiveActionArea;
    Signal<void(Ref<MinecartComponent> cart)> onEnableActionArea;
    Signal<void(Ref<MinecartComponent> cart)> onPutMinecartDorpItems;

    // Riding.
    Signal<Ref<RiderComponent>()> getFirstRiderComponent;
    /// Rides for the vehicle's own time, times the multiplier.
    Signal<void(Ref<RiderComponent> rider, Ref<FieldItemComponent> item, Ref<FieldItem_Vehicle> vehicle,
                int multiplier)>
        onRideVehicle;
    Signal<void(Ref<RiderComponent> rider, Ref<FieldItemComponent> item, Ref<FieldItem_Vehicle> vehicle, float seconds,
                int multiplier)>
        onLoadRideVehicle;
    Signal<void(Ref<FieldItem_Vehicle> vehicle, float seconds)> onPurchaseRideVehicle;
    /// Notifications: the dismount has begun, and it has ended.
    Signal<void(Ref<RiderComponent> rider)> getOffVehicle;
    Signal<void(Ref<RiderComponent> rider)> getOffVehicleIE;

    // Currencies and coins.
    Signal<void(Ref<CurrencyDefinition> currency, int increment)> onIncreaseCurrency;
    Signal<void(Ref<CurrencyDefinition> currency, int decrement)> onDecreaseCurrency;
    Signal<void(Ref<CurrencyDefinition> currency, int count)> onSetCurrency;
    Signal<bool(Ref<CurrencyDefinition> currency, int count)> onHasCurrencyCount;
    Signal<int(Ref<CurrencyDefinition> currency)> getCurrencyCount;
    /// Announces every count again through `onUpdateCurrencyUI`.
    Signal<void()> onRefreshCurrencyUI;
    Signal<void(Ref<CurrencyDefinition> currency, int initialCount, int newCount, bool useEffect)> onUpdateCurrencyUI;
    Signal<Ref<SceneObject>(Ref<SceneObject> coinTemplate, Vec3 position, Ref<SceneObject> parent)> onGenerateCoin;
    Signal<void(Ref<SceneObject> coin, Ref<SceneObject> start, Ref<SceneObject> end, bool isRemain)> onPlayCoinEffect;
    Signal<CurrencyAmount()> onGetInterstitialRewardCoin;

    // Upgrades.
    Signal<void(Ref<UpgradeType> type)> onUpgradeButtonClicked;
    /// Raises a level without payment.
    Signal<void(Ref<UpgradeType> type)> onForceUpgrade;
    Signal<void(Ref<UpgradeType> type)> onUpgradedPlayer;
    Signal<void()> onInstantUpgradePlayerPickaxe;
    Signal<void()> onInstantUpgradePlayerCapacity;
    Signal<void()> onInstantUpgradeMinerPickaxe;

    // The collection and its buffs.
    /// Raises the next three in turn: clear what buffs have added, add each buff, recompute the current values.
    Signal<void()> onApplyCurrentUpgradesAndCollectionBuffs;
    Signal<void()> onResetCollectionUpgradeValue;
    Signal<void()> onApplyPlayerCollecionBuffs;
    Signal<void()> onApplyCollectionBuffs;
    Signal<void(Ref<CollectionItem> item, Ref<CollectionHolderComponent> holder)> onAddCollectionItemToHolder;
    Signal<void(Ref<CollectionItem> item)> onRewardBonusCollectionItem;
    Signal<void()> onSaveCollectionHolder;
    Signal<std::vector<Ref<CollectionItem>>()> getCurrentCollectionItems;
    Signal<bool()> getHasUpgradableCollectionItem;
    Signal<void()> onDebugGetRandomCollectionItem;

    // Explosives.
    Signal<void(Ref<ExplosiveItemAttribute> kind, int count)> onAddExplosiveItemCount;
    Signal<int(Ref<ExplosiveItemAttribute> kind)> getExplosiveCount;
    Signal<void(Ref<ExplosiveItemCollectorComponent> collector, Ref<ExplosiveItemAttribute> kind)>
        onChangeCurrentExplosiveItem;
    /// The player places an explosive.
    Signal<void(Ref<ExplosiveItemCollectorComponent> collector)> onPutUpExplosiveItem;
    Signal<void(Ref<ExplosiveItemComponent> explosive, Ref<ExplosiveItemCollectorComponent> collector, Vec3 position)>
        onGenerateExplosiveItem;
    /// Calls everyone away from a stone that is about to be blown up.
    Signal<void(Ref<NaturalResourceComponent> stone)> onEscapeExplosiveItem;
    Signal<void()> onShowExplosiveUIFromTNTBox;

    // Field items and timed effects.
    Signal<void(Ref<AFieldItem> item, Vec3 position)> onSpawnFieldItem;
    Signal<void(Vec3 position)> onSpawnRandomFieldItem;
    /// Makes an item that cannot be picked up from the floor, for a gift or a reward.
    Signal<Ref<FieldItemComponent>(Ref<AFieldItem> item, Vec3 position)> onEnforceSpawnFieldItem;
    Signal<void(Vec3 position)> onSpawnRandomFieldItemSpawner;
    Signal<void(Vec3 position)> onForceSpawnRandomFieldItemSpawner;
    Signal<void(bool isOn)> onDebugOnOffRandomItem;
    /// `isBoost` is set when the item was taken for a rewarded ad.
    Signal<void(Ref<FieldItemComponent> item, bool isBoost)> onUseFieldItem;
    Signal<void(Ref<FieldItemComponent> item)> onFieldItemGetEffect;
    Signal<void(const std::string& itemID, float seconds)> onSetFieldItemSaveData;
    Signal<void(const std::string& itemID, float seconds)> onAddTimer;
    Signal<void(const std::string& itemID, float seconds)> onSetPurchaseItemSaveData;
    Signal<void(const std::string& itemID, float seconds, Ref<ProductDefinition> product)>
        onSetPurchaseItemProductionSaveData;
    Signal<void(const std::string& itemID)> onRemovePurchaseItemSaveData;

    // The shop. A "placement" is the kind of rewarded ad to show.
    Signal<void(Ref<PurchasePriceOff> priceOff)> onStartPriceOff;
    Signal<void(Ref<PurchasePriceOff> priceOff, bool isShowPanel)> onCreateSaleButton;
    Signal<void(const std::string& itemID)> onShopFreeTokenItem;
    Signal<void(const std::string& itemID, int placement, std::function<void()> onSucceed)> onShopFreeRewardItem;
    Signal<void(const std::string& rewardID, const std::string& dailyOfferID, int placement,
                std::function<void()> onSucceed)>
        onShopFreeDailyOfferItem;
    /// Which of these shop items the player can pay for; unknown ids are left out.
    Signal<std::map<std::string, bool>(const std::vector<std::string>& itemIDs)> onCanBuyEnoughToken;
    /// The offers that the shop has cards for.
    Signal<std::vector<Ref<DailyOfferAttribute>>()> onInitializeDailyOfferSaveData;
    Signal<void(const std::vector<std::shared_ptr<DailyOfferSaveData>>& offers)> onSetupDailyOfferPanel;
    Signal<void(const std::vector<std::shared_ptr<DailyOfferSaveData>>& offers)> onResetDailyOfferSaveData;
    Signal<void(std::shared_ptr<DailyOfferSaveData> offer)> onSetDailyOfferData;

    // Counting missions and quests.
    Signal<void(Ref<AMissionDefinition> mission, std::shared_ptr<AMissionSaveData> progress)> onStartedMissionCount;
    Signal<void(Ref<AMissionDefinition> mission, int increment)> onMissionProgressed;
    Signal<void(Ref<AMissionDefinition> mission)> onEndedMissionCount;

    // Daily and weekly missions.
    Signal<MissionSet()> GetDailyMissionSaveData;
    Signal<MissionSet()> GetWeeklyMissionSaveData;
    Signal<void(const std::string& missionID)> onApplyMissionReward;
    Signal<void(MissionType type)> onApplyMissionCompletionistReward;
    Signal<void()> onForceClearDailyMission;
    Signal<void()> onForceClearAnyWeeklyMission;
    Signal<void()> onInitializeMissions;

    // Tutorial quests, and what they point the player at.
    Signal<void(Ref<FloorQuestImplementations> chain)> onSetCurrentQuestImplementations;
    Signal<Ref<FloorQuestImplementations>()> getCurrentQuestImplementations;
    /// Whether the quest has been reached; the current one has.
    Signal<bool(Ref<TutorialQuestDefinition> quest)> onIsClearQuest;
    Signal<void()> onDebugEnforceQuestClear;
    /// Asks for the chain's state, which comes back through `onCheckQuestClear`.
    Signal<void()> onCallCheckQuestClear;
    Signal<void(Ref<FloorQuestImplementations> chain, int questNumber, bool isFirstFloor)> onCheckQuestClear;
    Signal<void(Ref<DropItemAttribute> kind, bool isUseArrow, bool isUseCameraFocus)> onTutorialTargetResource;
    Signal<void(bool isUseArrow)> onTutorialLookAtDrill;
    Signal<void(bool isUseArrow)> onTutorialLookElevator;
    Signal<void(bool isUseArrow)> onTutorialSpawnSpawner;
    Signal<void(bool isUseArrow)> OnTutorialLookSpawner;
    Signal<void(bool isUseArrow)> OnTutorialLookAtUpgradeArea;
    Signal<void()> onUpgradeCanvasFocusToUpgradeButtonPlayerPickaxe;
    Signal<void(Ref<SceneObject> origin, Ref<SceneObject> target)> onGenerateTutorialArrow;
    Signal<void()> onRemoveTutorialArrow;

    // The head-up display.
    Signal<void(const PopUpParameter& parameter)> onShowPopUpUI;
    Signal<void(Ref<CurrencyDefinition> coinCurrency)> onCoinUISetCurrency;
    Signal<void(int current, int max, int totalDeliveredCount)> onChangeDrillBarAmount;
    Signal<void(Ref<AMissionDefinition> quest, std::shared_ptr<AMissionSaveData> progress)> onShowQuestUI;
    Signal<void(Ref<AMissionDefinition> quest, std::shared_ptr<AMissionSaveData> progress)> onUpdateQuestUI;
    Signal<void(Ref<AMissionDefinition> quest, std::shared_ptr<AMissionSaveData> progress)> onClearQuestUI;
    Signal<void()> onHideQuestUI;
    /// A time of 0 shows a timer without an end.
    Signal<void(const std::string& id, float seconds, Ref<Sprite> icon)> onShowTimerUI;
    Signal<void(const std::string& id, float seconds)> onAddTimerUI;
    Signal<void(const std::string& id, float seconds)> onOverrideTimerUI;
    Signal<void(const std::string& id)> onStopCountDownUI;
    Signal<void(const std::string& id)> onFinishTimerUI;
    Signal<void()> onShowComeHereUI;
    Signal<void()> onClickedComeHereButton;
    Signal<void()> onSetHasAssignedMinerOnce;
    Signal<void()> onHideSwipeToMoveUI;
    Signal<void(int count)> onShowExplosiveUI;
    Signal<void(int count)> onUpdateExplosiveUI;
    Signal<void(int count)> onEnableExplosiveButton;
    Signal<void()> onDisableExplosiveButton;
    Signal<void(int carried, int capacity)> onChangeStoneListCount;
    Signal<void(int capacity)> onUpdatePlayerCapacityUI;
    Signal<void(bool isShown)> onUpdateCollectionButtonUpgrdeArrow;
    Signal<void(int clearedQuestIndex)> onTryShowMissionButton;
    Signal<void()> onShowRedBadgeMissionButton;

    // Menus.
    Signal<void()> onHideAllUIPanels;
    Signal<void()> onHideSettingPanel;
    Signal<void(const SerializableDictionary<Ref<DropItemAttribute>, int>& heldCounts)> onSetupStoneList;
    Signal<void(Ref<DropItemAttribute> kind)> onFirstGetStone;
    Signal<void()> onHideStoneListPanel;
    Signal<void(Ref<CollectionItem> item)> onShowNewCollectionItemPanel;
    Signal<void()> onHideCollectionPanel;
    Signal<void(int count)> onShowExplosiveAddPanel;
    Signal<void()> onHideAddExplosivePanel;
    Signal<void(Ref<CurrencyDefinition> coinCurrency)> onUpgradeUISetCoinCurrency;
    Signal<void()> onShowUpgradePanel;
    Signal<void()> onUpdateUpgradeUI;
    Signal<void()> onHideUpgradePanel;
    Signal<void(Ref<FieldItemComponent> item, const FieldItemUIShowParameter& parameter, int placement)>
        onShowFieldItemUI;
    /// Gifts wait while this answers true.
    Signal<bool()> getIsFieldItemUIShowing;
    Signal<void()> onShowFloorMap;
    Signal<void()> onHideFloorMap;
    Signal<void()> onHideMissionPanel;
    Signal<void(int sectionIndex)> onShowShopPanel;
    Signal<void()> onHideShopPanel;
    Signal<void()> onHideSalePanel;
    Signal<void(const std::string& id)> onCheckUnhidePanel;

    // Reporting.
    Signal<void(const std::string& eventName, const std::string& value)> onSendEventGoogleDocs;
    Signal<void(const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& values)>
        onSendEventGoogleDocsDict;
    Signal<void(const UpgradeStatus& status)> onByteBrewEventUpgrade;
    Signal<void(Ref<TutorialQuestDefinition> quest)> onByteBrewEventQuestCleared;
    Signal<void(const FloorGift& gift, int giftIndex)> onByteBrewEventGiftReceived;
    Signal<void(const std::string& floorID, int groupLevel)> onByteBrewEventFloorCleared;
    Signal<void(const std::string& floorGroupID, int newLevel)> onByteBrewEventFloorMapLevelUp;
    Signal<void(Ref<CollectionItem> item, int heldItemCount)> onByteBrewEventCollectionAdded;
    Signal<void()> onByteBrewEventExplosiveButtonClicked;
    Signal<void()> onByteBrewEventMinecartSell;
    Signal<void()> onByteBrewEventMinecartRide;
    Signal<void(Ref<AMissionDefinition> mission)> onByteBrewEventMissionCleared;
    Signal<void(MissionType type)> onByteBrewEventMissionCompletionistCleared;
    Signal<void(const std::string& itemID)> onByteBrewEventRewardAds_GetRandomItem;
    Signal<void()> onByteBrewEventRewardAds_AddTNT;
    Signal<void(const std::string& itemID)> onByteBrewEventRewardAds_DoubleGiftBox;
    Signal<void(const std::string& itemID)> onByteBrewEventRewardAds_DoubleCollectionItem;
    Signal<void(int coinCount)> onByteBrewEventRewardAds_UpgradePanelAddCoin;
    Signal<void(int remainingSeconds)> onByteBrewEventRewardAds_RepairMinecart;
    Signal<void(int remainingSeconds)> onByteBrewEventRewardAds_RepairBridge;
    Signal<void()> onByteBrewEventRewardAds_AddMiner;
    Signal<void()> onByteBrewEventPreInterstitial;
    Signal<void()> onByteBrewEventPostInterstitial;
    Signal<void(const std::string& offerID, int claimNumber)> onByteBrewEventDailyOffer;
};

}  // namespace Velmora
