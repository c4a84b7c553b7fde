/*
 * Turns the saved levels into the `upgradeInfos` that the rest of the game reads, then raises them
 * in two ways: a button click, which is checked and paid for, and a forced upgrade, which is free.
 * Both go through `RaiseLevel`, which hands over the saved list together with the status, so the
 * two can move on together.
 */
#include "systems/economy/upgrade_system.h"

#include <algorithm>

#include "model/definitions/floor_group.h"
#include "model/economy/upgrade_type.h"
#include "model/resources_data.h"
#include "model/save/floor_save_data.h"

namespace Velmora {

void UpgradeSystem::SetupGameStat() {
    RecordList<UpgradeSaveData>& saveData = group->upgrades;
    gameStat->upgradeInfos = {};
    for (const Ref<UpgradeType>& kind : Tuning().implementedUpgradeTypes) {
        auto record = std::ranges::find(saveData, kind->id, &UpgradeSaveData::id);
        // `insert` returns an iterator to the new record, so the level can be read below in either
        // case.
        if (record == saveData.end()) record = saveData.insert(record, std::make_shared<UpgradeSaveData>(kind->id));
        gameStat->upgradeInfos.Add(kind->id,
                                   std::make_shared<UpgradeStatus>(kind, (*record)->level, currentFloorIndex));
    }
}

void UpgradeSystem::SetupEvents() {
    gameEvent->onUpgradeButtonClicked.Add(this, &UpgradeSystem::TryUpgrade);
    gameEvent->onForceUpgrade.Add(this, &UpgradeSystem::ForceUpgrade);
    gameEvent->OnTutorialLookAtUpgradeArea.Add(this, &UpgradeSystem::LookAtUpgradeArea);
    // Any change of currency can make an upgrade affordable or not, so the amounts themselves are
    // ignored.
    gameEvent->onUpdateCurrencyUI.Add(
        this, [this](Ref<CurrencyDefinition>, int, int, bool) { gameEvent->onUpdateUpgradeUI(); });
    gameEvent->onSpawnedEntity.Add(this, &UpgradeSystem::SetupPad);
    gameEvent->onLoopFloor.Add(this, [this] { group->upgrades.clear(); });
}

void UpgradeSystem::TryUpgrade(Ref<UpgradeType> kind) {
    const std::shared_ptr<UpgradeStatus> status = gameStat->FindUpgrade(kind->id);
    if (!status) return;
    if (status->CheckIsLevelMax() || !status->CheckGreaterRequire(*gameEvent)) {
        gameEvent->onVibrate(HapticsType::Medium);
        return;
    }
    // Charged before `RaiseLevel`, while the status still holds the price of the level being
    // bought.
    gameEvent->onDecreaseCurrency(gameEvent->getCurrentFloorGroup()->coinCurrency, status->nextUpgradeCoinPrice);
    RaiseLevel(*status);
    gameEvent->PlayFlatSE(Tuning().UpgradesSoundClip, true);
    gameEvent->onUpgradedPlayer(kind);
    gameEvent->onUpdateUpgradeUI();
    gameEvent->onVibrate(HapticsType::Light);
}

// Takes no coins and checks no requirement; an unknown kind only vibrates.
void UpgradeSystem::ForceUpgrade(Ref<UpgradeType> kind) {
    gameEvent->onVibrate(HapticsType::Light);
    if (const std::shared_ptr<UpgradeStatus> status = gameStat->FindUpgrade(kind->id)) RaiseLevel(*status);
}

void UpgradeSystem::RaiseLevel(UpgradeStatus& status) {
    status.Upgrade(group->upgrades, gameEvent->getCurrentFloorIndex(),
                   [&] { gameEvent->onByteBrewEventUpgrade(status); });
}

}  // namespace Velmora
