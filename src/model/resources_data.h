// The game's tuning: the templates, definitions, sounds and numbers that systems share.
#pragma once

#include "base/fields.h"
#include "base/serializable_dictionary.h"
#include "engine/assets/asset.h"
#include "model/definitions/ease_definition.h"

namespace Velmora {

// Declared only, which is enough to name them in a `Ref` here. A source that uses what such a
// reference points at has to include the full definition.
class AudioClip;
class EntityComponent;
class Sprite;
struct AFieldItem;
struct CurrencyDefinition;
struct DailyMissionImplementations;
struct DailyOfferAttribute;
struct DropItemAttribute;
struct ExplosiveItemAttribute;
struct FieldItem_Pickaxe;
struct FieldItem_Vehicle;
struct FreeNotification;
struct PurchasePriceOff;
struct ShopFreeItemAttribute;
struct TutorialQuestDefinition;
struct UpgradeType;
struct WeeklyMissionImplementations;

// One flat asset, grouped by the systems that share it. Most numbers carry a default here, while
// the lists and tables start empty and wait for authored content. A new member also needs an entry
// in `Describe`, and one in `Validate` if the game cannot do without it.
struct ResourcesData : Asset {
    // Movement and camera.
    Ref<EaseDefinition> easeDefinition;
    // The numbers of this group are independent of `easeDefinition`, which is the one member of
    // the group that validation insists on.
    float moveSpeedAccelerationPower = 3;
    float animationSpeedRatio = 0.92f;
    float shakeStrength = 0.5f;
    float shakeSpeed = 0.5f;

    // Mining and hauling.
    Ref<SceneObject> assignArrowTemplate;
    // Templates are held either as a `SceneObject` or as an `EntityComponent`. The type is part of
    // what the using code relies on, so changing it here means changing that code as well.
    Ref<SceneObject> healthBarTemplate;
    Ref<EntityComponent> sweatParticleTemplate;
    // A stone at a distance of 1.5 is within the default range, and one at 1.7 is not.
    float assignRange = 1.6f;  ///< the farthest a collector's stone may be
    std::vector<Ref<DropItemAttribute>> dropItemAttributes;
    // Stored apart from the minimum below. By default it is the longer of the two, 0.015 against
    // 0.01, and nothing here keeps that relation when one is changed.
    float itemPutSeparateTime = 0.015f;
    float itemPutMinWaitTime = 0.01f;

    // Miners.
    Ref<EntityComponent> minionTemplate;
    // The two speeds of 1.5 below are 15 times this default, but they are stored as plain numbers:
    // raising this one does not raise them.
    float minerBaseSpeed = 0.1f;
    float picManFollowingStopDistance = 0.75f;
    float picManAngularSpeed = 120;
    float picManOutCameraViewSpeed = 1.5f;
    float minerApproachSpeed = 1.5f;

    // Luggage and crafting.
    Ref<EntityComponent> buggageTemplate;
    Ref<EntityComponent> dollarStackTemplate;
    // Zero until it is authored, and validation does not report a size left at zero.
    Vec3 dollarStackSize{0};
    float waitTime = 1;
    float deliverTime = 1;

    // Repairs, in seconds.
    float repairMaxTime = 1500;
    // The default is 15 minutes. Taken off a repair of the default maximum, it leaves 1500 - 900 =
    // 600 seconds, or 10 minutes.
    float repairRewardShortenTime = 900;
    // It starts empty, which validation reports, so an asset needs at least one row. Rows must be
    // authored in ascending order, as they are checked but not sorted.
    SerializableDictionary<int, float> repairTimeTable;  ///< by the number of repairs started, ascending

    // Money and upgrades.
    std::vector<Ref<CurrencyDefinition>> currencyDefinitions;
    // Finds a currency by a text key, unlike the list above. The two are filled separately, so a
    // currency added to one does not appear in the other.
    SerializableDictionary<std::string, Ref<CurrencyDefinition>> IAPItemCurrencyDefinition;
    std::vector<Ref<UpgradeType>> implementedUpgradeTypes;

    // Quests and missions.
    Ref<TutorialQuestDefinition> sellStoneFirstQuest;
    Ref<TutorialQuestDefinition> addMinerFirstQuest;
    Ref<TutorialQuestDefinition> upgradeFirstQuest;
    Ref<TutorialQuestDefinition> deliverCoalFirstQuest;
    Ref<SceneObject> TutorialArrowTemplate;
    // The daily and the weekly catalogue have the same content but distinct types, so one cannot
    // be put in the other's place by mistake.
    Ref<DailyMissionImplementations> dailyMissionImplementations;
    Ref<WeeklyMissionImplementations> weeklyMissionImplementations;
    Ref<FreeNotification> renewWeeklyMissionNotification;

    // Explosives and field items.
    Ref<EntityComponent> explosiveItemTemplate;
    // The same type that explosive rewards and explosive item models refer to.
    std::vector<Ref<ExplosiveItemAttribute>> explosiveItemAttributeList;
    Ref<EntityComponent> fieldItemSpawnerTemplate;
    // At the default of 1 it is certain; 0.25 would mean one spawn in four on average.
    float randomSpawnRatio = 1;  ///< the chance that a spawn gives a random item
    int maxFieldItemCount = 3;
    // Held by the base type, so pickaxes and vehicles can be mixed in one list.
    std::vector<Ref<AFieldItem>> fieldItemRandomDrop;
    // Typed as a pickaxe, so that its own members can be used without a cast. A `Reward_Pickaxe`
    // holds its own reference, so a change here does not change what that reward gives.
    Ref<FieldItem_Pickaxe> purchaseGoldPickaxe;
    Ref<FieldItem_Vehicle> purchasedVehicle;
    SeriarizableDictionary<std::string, Ref<AFieldItem>> purchaseItemList;

    // The shop.
    std::vector<Ref<ShopFreeItemAttribute>> shopFreeItemAttributes;
    std::vector<Ref<DailyOfferAttribute>> dailyOfferAttributes;
    // The named price-offs below are references of their own. Adding an entry to this list does
    // not set any of them, and setting one of them does not add it to the list.
    std::vector<Ref<PurchasePriceOff>> purchasePriceOffList;
    Ref<PurchasePriceOff> noAdsPriceOff;
    Ref<PurchasePriceOff> goldenPickaxeOneHourPriceOff;
    Ref<PurchasePriceOff> goldenPickaxeOneDayPriceOff;
    Ref<PurchasePriceOff> scooterOneHourPriceOff;
    Ref<PurchasePriceOff> scooterOneDayPriceOff;
    Ref<PurchasePriceOff> explosivePriceOff;
    // Separate from the icon in `GrantIconDefGroup_NoAds`, which grants use. To change the picture
    // everywhere, both have to be set.
    Ref<Sprite> noAdsIcon;
    float shopUITokenPositionY = 2100;

    // Sound.
    Ref<AudioClip> rideSoundClip;
    Ref<AudioClip> ridingSoundClip;
    Ref<AudioClip> getOffSoundClip;
    Ref<AudioClip> brakeBlockSoundClip;
    Ref<AudioClip> playerMiningSoundClip;
    Ref<AudioClip> playerMiningGoldSoundClip;
    Ref<AudioClip> minerMiningSoundClip;
    Ref<AudioClip> putStoneSoundClip;
    Ref<AudioClip> whistleSoundClip;
    Ref<AudioClip> UpgradesSoundClip;
    Ref<AudioClip> UIOKSoundClip;
    Ref<AudioClip> TrolleySoundClip;
    Ref<AudioClip> tentSoundClip;
    Ref<AudioClip> newStoneSoundClip;
    Ref<AudioClip> newCollectionSoundClip;
    Ref<AudioClip> questClearSoundClip;
    Ref<AudioClip> drillSoundClip;
    Ref<AudioClip> footstepsFirstSoundClip;
    Ref<AudioClip> footstepsSecondSoundClip;
    Ref<AudioClip> addMinionSoundClip;
    Ref<AudioClip> popSoundClip;
    Ref<AudioClip> moneySoundClip;
    Ref<AudioClip> explosiveSettingSoundClip;
    Ref<AudioClip> explosionSoundClip;
    Ref<AudioClip> lyftSoundClip;
    // The one list among the sounds, so music can be added in the asset without a change to the
    // code.
    std::vector<Ref<AudioClip>> bgmClipList;
    // Counted for each clip: at 3, two different clips may make up to 6 sounds together.
    int maxSeCount = 3;  ///< effects of one clip that may sound at once

    // Looks only at the easing definition and the repair table. Other references left empty pass
    // without a message, so code that uses them cannot rely on this check.
    void Validate(std::vector<std::string>& problems) override;
    // Passes each member on under its own name, in the order of the declarations, so a forgotten
    // one shows up when the two are read side by side. A member that is left out here is unknown
    // to `Fields` and keeps its default as far as this method is concerned.
    void Describe(Fields& fields) override {
        fields("easeDefinition", easeDefinition)("moveSpeedAccelerationPower", moveSpeedAccelerationPower);
        fields("animationSpeedRatio", animationSpeedRatio)("shakeStrength", shakeStrength)("shakeSpeed", shakeSpeed);
        fields("assignArrowTemplate", assignArrowTemplate)("healthBarTemplate", healthBarTemplate);
        fields("sweatParticleTemplate", sweatParticleTemplate)("assignRange", assignRange);
        fields("dropItemAttributes", dropItemAttributes)("itemPutSeparateTime", itemPutSeparateTime);
        fields("itemPutMinWaitTime", itemPutMinWaitTime);
        fields("minionTemplate", minionTemplate)("minerBaseSpeed", minerBaseSpeed);
        fields("picManFollowingStopDistance", picManFollowingStopDistance)("picManAngularSpeed", picManAngularSpeed);
        fields("picManOutCameraViewSpeed", picManOutCameraViewSpeed)("minerApproachSpeed", minerApproachSpeed);
        fields("buggageTemplate", buggageTemplate)("dollarStackTemplate", dollarStackTemplate);
        fields("dollarStackSize", dollarStackSize)("waitTime", waitTime)("deliverTime", deliverTime);
        fields("repairMaxTime", repairMaxTime)("repairRewardShortenTime", repairRewardShortenTime);
        fields("repairTimeTable", repairTimeTable);
        // The texts repeat the members' spelling exactly, capitals included. Rename a member and
        // its text together, and mind that authored data may hold the old name.
        fields("currencyDefinitions", currencyDefinitions)("IAPItemCurrencyDefinition", IAPItemCurrencyDefinition);
        fields("implementedUpgradeTypes", implementedUpgradeTypes);
        fields("sellStoneFirstQuest", sellStoneFirstQuest)("addMinerFirstQuest", addMinerFirstQuest);
        fields("upgradeFirstQuest", upgradeFirstQuest)("deliverCoalFirstQuest", deliverCoalFirstQuest);
        fields("TutorialArrowTemplate", TutorialArrowTemplate);
        fields("dailyMissionImplementations", dailyMissionImplementations);
        fields("weeklyMissionImplementations", weeklyMissionImplementations);
        fields("renewWeeklyMissionNotification", renewWeeklyMissionNotification);
        fields("explosiveItemTemplate", explosiveItemTemplate);
        fields("explosiveItemAttributeList", explosiveItemAttributeList);
        fields("fieldItemSpawnerTemplate", fieldItemSpawnerTemplate)("randomSpawnRatio", randomSpawnRatio);
        fields("maxFieldItemCount", maxFieldItemCount)("fieldItemRandomDrop", fieldItemRandomDrop);
        fields("purchaseGoldPickaxe", purchaseGoldPickaxe)("purchasedVehicle", purchasedVehicle);
        fields("purchaseItemList", purchaseItemList);
        fields("shopFreeItemAttributes", shopFreeItemAttributes)("dailyOfferAttributes", dailyOfferAttributes);
        fields("purchasePriceOffList", purchasePriceOffList)("noAdsPriceOff", noAdsPriceOff);
        fields("goldenPickaxeOneHourPriceOff", goldenPickaxeOneHourPriceOff);
        fields("goldenPickaxeOneDayPriceOff", goldenPickaxeOneDayPriceOff);
        fields("scooterOneHourPriceOff", scooterOneHourPriceOff)("scooterOneDayPriceOff", scooterOneDayPriceOff);
        fields("explosivePriceOff", explosivePriceOff)("noAdsIcon", noAdsIcon);
        fields("shopUITokenPositionY", shopUITokenPositionY);
        fields("rideSoundClip", rideSoundClip)("ridingSoundClip", ridingSoundClip)("getOffSoundClip", getOffSoundClip);
        fields("brakeBlockSoundClip", brakeBlockSoundClip)("playerMiningSoundClip", playerMiningSoundClip);
        fields("playerMiningGoldSoundClip", playerMiningGoldSoundClip)("minerMiningSoundClip", minerMiningSoundClip);
        fields("putStoneSoundClip", putStoneSoundClip)("whistleSoundClip", whistleSoundClip);
        fields("UpgradesSoundClip", UpgradesSoundClip)("UIOKSoundClip", UIOKSoundClip);
        fields("TrolleySoundClip", TrolleySoundClip)("tentSoundClip", tentSoundClip);
        fields("newStoneSoundClip", newStoneSoundClip)("newCollectionSoundClip", newCollectionSoundClip);
        fields("questClearSoundClip", questClearSoundClip)("drillSoundClip", drillSoundClip);
        fields("footstepsFirstSoundClip", footstepsFirstSoundClip);
        fields("footstepsSecondSoundClip", footstepsSecondSoundClip)("addMinionSoundClip", addMinionSoundClip);
        fields("popSoundClip", popSoundClip)("moneySoundClip", moneySoundClip);
        fields("explosiveSettingSoundClip", explosiveSettingSoundClip)("explosionSoundClip", explosionSoundClip);
        fields("lyftSoundClip", lyftSoundClip)("bgmClipList", bgmClipList)("maxSeCount", maxSeCount);
    }
};

}  // namespace Velmora
