/*
 * Keeps the level, price and values of one upgrade in step. The constructor and `Upgrade` both go
 * through `LoadStatus`, which sets the level and then works out everything that depends on it.
 * `Upgrade` also writes the level to the save records.
 */
#include "model/definitions/floor_group.h"
#include "model/economy/upgrade_calculation.h"
#include "model/economy/upgrade_type.h"
#include "model/game_event.h"
#include "model/save/floor_save_data.h"

namespace Velmora {

// With 15 levels a floor and a maximum of 50, floor 0 caps at 15 and floor 3 at 50 instead of 60.
// The cap reads the parameter `type`, because the member `upgradeType` is declared later and is
// not yet set at that point.
UpgradeStatus::UpgradeStatus(Ref<UpgradeType> type, int initLevel, int floorIndex)
    : maxLevelAtThisFloor(Clamp(SaturatingMultiply(type->countPerFloor, floorIndex + 1), 0, type->maxLevel)),
      upgradeType(type) {
    LoadStatus(initLevel, floorIndex);
}

void UpgradeStatus::ApplyUpgradeCalculation(int atLevel, int floorIndex) {
    const UpgradeType& type = *upgradeType;
    const UpgradeCalculation& formula = *type.calculation;
    // Saturates, so that the highest int does not overflow.
    const int nextLevel = SaturatingAdd(atLevel, 1);
    nextUpgradeCoinPrice = formula.CalculateCoinPrice(type.initCoinPrice, nextLevel, floorIndex, type.countPerFloor);
    // Rounding up here makes both values whole, whichever formula is used.
    currentUpgradeValue = std::ceil(formula.CalculateUpgradeValue(type.initValue, atLevel));
    nextUpgradeValue = std::ceil(formula.CalculateUpgradeValue(type.initValue, nextLevel));
}

void UpgradeStatus::Upgrade(std::vector<std::shared_ptr<UpgradeSaveData>>& upgradeSaveData, int floorIndex,
                            const std::function<void()>& onUpgraded) {
    // At the cap nothing changes, and `onUpgraded` is not called either.
    if (CheckIsLevelMax()) return;
    LoadStatus(level + 1, floorIndex);

    const std::string& id = upgradeType->id;
    auto record = std::ranges::find(upgradeSaveData, id, &UpgradeSaveData::id);
    // The first upgrade of a kind has no record yet. `insert` returns the new element, which
    // replaces an iterator that the insertion has made invalid.
    if (record == upgradeSaveData.end()) record = upgradeSaveData.insert(record, std::make_shared<UpgradeSaveData>(id));
    (*record)->level = level;

    // Comes last, so that the callback finds the new level both here and in the record.
    if (onUpgraded) onUpgraded();
}

void UpgradeStatus::LoadStatus(int newLevel, int floorIndex) {
    level = newLevel;
    ApplyUpgradeCalculation(level, floorIndex);
}

bool UpgradeStatus::CheckGreaterRequire(const GameEvent& gameEvent) const {
    // Without a current floor group there is no coin to pay with, and the answer is false.
    const Ref<FloorGroup> group = gameEvent.getCurrentFloorGroup();
    return group && gameEvent.onHasCurrencyCount(group->coinCurrency, nextUpgradeCoinPrice);
}

}  // namespace Velmora
