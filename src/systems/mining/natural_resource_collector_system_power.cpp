// What a collector can do: its power, capacity and swing speed, and the golden pickaxe that multiplies the player's.
#include "engine/time.h"
#include "model/economy/upgrade_type.h"
#include "model/field_items/follow_up_sale.h"
#include "model/field_items/timed_items.h"
#include "model/game_constants.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/utility/component_utility.h"
#include "systems/mining/natural_resource_collector_system.h"
#include "views/world/bender.h"

namespace Velmora {

// Falls back to the given value when there is no record of the upgrade, so callers always get a
// usable base. Fractions of the upgrade value are dropped.
int NaturalResourceCollectorSystem::UpgradeValue(const std::string& id, int withoutUpgrade) const {
    const std::shared_ptr<UpgradeStatus> status = gameStat->FindUpgrade(id);
    return status ? TruncateToInt(status->currentUpgradeValue) : withoutUpgrade;
}

// The special factor multiplies the buff and the bought value together. With a factor of 3, a buff
// of 2 and a bought 5, the power is 3 * (2 + 5) = 21. Saturating steps keep huge values from
// wrapping round to negative ones.
void NaturalResourceCollectorSystem::ApplyCurrentUpgradePlayerPower(Collector collector) {
    if (!IsPlayer(collector)) return;
    const int bought = UpgradeValue(FixedIds::playerPickaxe, collector->initialCollectEfficiency);
    collector->currentCollectEfficiency =
        SaturatingMultiply(collector->specialEfficiency, SaturatingAdd(collector->upgradeCollectEfficiency, bought));
}

// The special factor is left out, so the golden pickaxe does not strengthen miners.
void NaturalResourceCollectorSystem::ApplyCurrentUpgradeMinerPower(Collector collector) {
    if (!IsMiner(collector)) return;
    const int bought = UpgradeValue(FixedIds::minerPickaxe, collector->initialCollectEfficiency);
    collector->currentCollectEfficiency = SaturatingAdd(collector->upgradeCollectEfficiency, bought);
}

void NaturalResourceCollectorSystem::ApplyCurrenUpgradePlayerCapacity(Collector collector) {
    if (!IsPlayer(collector)) return;
    const int bought = UpgradeValue(FixedIds::playerCapacity, NaturalResourceCollectorComponent::startingCapacity);
    // Added up in 64 bits and only then narrowed, so the sum cannot overflow on the way. A buff of
    // 5, a bought 10 and a debug value of 20 make 35.
    collector->currentItemCapacity = SaturateToInt(int64_t{collector->upgradeItemCapacity} + bought + debugCapacity);
    if (collector->bender)
        collector->bender->SetMaxCount(collector->currentItemCapacity, collector->dropItemBaseScaleDefault);
    gameEvent->onUpdatePlayerCapacityUI(collector->currentItemCapacity);
}

// Can be called for any collector, because each helper returns early for the wrong kind. Only the
// speed is worked out the same way for all.
void NaturalResourceCollectorSystem::ApplyAllCurrentUpgrades(Collector collector) {
    ApplyCurrentUpgradePlayerPower(collector);
    ApplyCurrenUpgradePlayerCapacity(collector);
    ApplyCurrentUpgradeMinerPower(collector);
    collector->currentCollectSpeed = collector->initialCollectSpeed + collector->upgradeCollectSpeed;
}

void NaturalResourceCollectorSystem::ApplyCollectionBuffs() {
    for (const Collector& collector : GetAllNaturalResourceCollectors()) ApplyAllCurrentUpgrades(collector);
}

// Clears just the buff parts. The current values stay as they were until ApplyCollectionBuffs
// works them out again.
void NaturalResourceCollectorSystem::ResetCollectionUpgradeValue() {
    for (const Collector& collector : GetAllNaturalResourceCollectors()) {
        collector->upgradeCollectEfficiency = 0;
        collector->upgradeItemCapacity = 0;
        collector->upgradeCollectSpeed = 0;
    }
}

// The order matters: the first event clears the buff parts, the second lets them be filled, and
// the third works out the final values from them. Clearing later would wipe the new buffs, and
// computing earlier would miss them.
void NaturalResourceCollectorSystem::ApplyCurrentUpgradesAndCollectionBuffs() {
    gameEvent->onResetCollectionUpgradeValue();
    gameEvent->onApplyPlayerCollecionBuffs();
    gameEvent->onApplyCollectionBuffs();
    // The count stays hidden until the player has come to know a first item.
    if (PlayerCollector() && !saveData->knownItems.empty()) ShowCarriedCount(PlayerCollector());
}

void NaturalResourceCollectorSystem::UpgradePlayer(Ref<UpgradeType> kind) {
    // The miner pickaxe concerns the miners, and any other upgrade the player. This chooses only
    // who shows the effect; the values are worked out anew for everyone.
    const auto isConcerned = kind->id == FixedIds::minerPickaxe ? IsMiner : IsPlayer;
    for (const Collector& collector : GetAllNaturalResourceCollectors())
        if (kind->upgradeEffectComponent && isConcerned(collector))
            Spawn(kind->upgradeEffectComponent, collector->owner->transform->Position());
    ApplyCurrentUpgradesAndCollectionBuffs();
}

// Replaces the earlier debug value and does not add to it: 5 followed by 10 gives 10 extra places.
void NaturalResourceCollectorSystem::DebugAddCapacity(int value) {
    debugCapacity = value;
    if (const Collector player = PlayerCollector()) ApplyCurrenUpgradePlayerCapacity(player);
}

void NaturalResourceCollectorSystem::ChangePickaxe(bool isSpecial, const FieldItemPickaxeData& data) {
    const Collector player = PlayerCollector();
    if (!player) return;
    // While a special pickaxe is in hand, another one only prolongs the time. Its factor, name and
    // model are not taken over.
    if (player->isSpecialPickaxe) {
        gameEvent->onAddTimer(data.name, data.time);
        gameEvent->onAddTimerUI(data.name, data.time);
        return;
    }
    player->isSpecialPickaxe = isSpecial;
    player->specialEfficiency = data.specialEfficiency;
    player->currentPickaxeID = data.name;
    SetPickaxeModel(player, data.model);
    // Must follow the new specialEfficiency, since the power is stored and not worked out at each
    // hit.
    ApplyCurrentUpgradePlayerPower(player);
    gameEvent->onSetFieldItemSaveData(data.name, data.time);
    gameEvent->onShowTimerUI(data.name, data.time, data.icon);
}

// Shows either the normal pickaxe or the given model; a null model brings the normal one back.
// Whatever was held before is destroyed first, so two models never hang in the hand.
void NaturalResourceCollectorSystem::SetPickaxeModel(Collector collector, Ref<SceneObject> model) {
    collector->normalPickaxeModel->SetActive(!model);
    ComponentUtility::DestroyChildren(collector->otherPickaxePos);
    if (!model) return;
    const Ref<SceneObject> held = Instantiate(model, collector->otherPickaxePos);
    held->SetLocalPosition(Vec3{0});
    held->SetLocalRotation(noRotation);
    held->SetLocalScale(Vec3{1});
}

// Checked each frame against the saved finish time, so time that passed between sessions counts
// too. If no timer is saved under this id, the pickaxe stays in hand.
void NaturalResourceCollectorSystem::SpecialTimeIterate(Collector collector) {
    const Ref<FieldItem_Pickaxe> golden = Tuning().purchaseGoldPickaxe;
    if (!collector->isSpecialPickaxe || !golden) return;
    const auto& timers = fieldItemsSaveData->items;
    const auto timer = std::ranges::find(timers, golden->id, &FieldItemSaveData::id);
    if (timer != timers.end() && (*timer)->finishTime.ToDateTime() <= Time::Now()) PutOffSpecialPickaxe(collector);
}

// Sets the factor back to 1 before the power is worked out again, so the player drops to the plain
// sum of buff and upgrade. Clearing the flag keeps SpecialTimeIterate from ending the same pickaxe
// again next frame.
void NaturalResourceCollectorSystem::PutOffSpecialPickaxe(Collector collector) {
    collector->isSpecialPickaxe = false;
    collector->specialEfficiency = 1;
    collector->currentPickaxeID.clear();
    SetPickaxeModel(collector, {});
    ApplyCurrentUpgradePlayerPower(collector);
    gameEvent->onFinishTimerUI("pickaxe");
    StartFollowUpSale(*gameEvent, *purchaseItemsSaveData, Tuning().purchaseGoldPickaxe,
                      Tuning().goldenPickaxeOneHourPriceOff, Tuning().goldenPickaxeOneDayPriceOff);
}

}  // namespace Velmora
