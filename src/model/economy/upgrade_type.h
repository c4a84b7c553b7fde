// One kind of upgrade, and its state in the running scene. Levels belong to the floor group; each floor of the group
// unlocks more of them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "model/declarations.h"

namespace Velmora {

struct UpgradeCalculation;

struct UpgradeType : Asset {
    std::string id;
    int maxLevel = 50;
    int countPerFloor = 15;
    int initValue = 0;
    int initCoinPrice = 100;
    Ref<UpgradeCalculation> calculation;
    float multiplyValueWhenDisplay = 0.1f;
    /// Spawned at each collector whose value has changed.
    Ref<EntityComponent> upgradeEffectComponent;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

/// Every `floorIndex` counts from 0 within the floor group.
struct UpgradeStatus {
    int level = 0;
    int nextUpgradeCoinPrice = 0;
    /// Both values are whole numbers, but may be too large for an int.
    float currentUpgradeValue = 0;
    float nextUpgradeValue = 0;
    /// A level bought on a later floor may lie above it.
    int maxLevelAtThisFloor = 0;
    Ref<UpgradeType> upgradeType;

    UpgradeStatus(Ref<UpgradeType> type, int initLevel, int floorIndex);

    /// Works out the price and the values as if the level were `atLevel`, leaving `level` alone.
    void ApplyUpgradeCalculation(int atLevel, int floorIndex);
    /// Raises the level, in its save record too, unless it is at the cap. Takes no payment.
    void Upgrade(std::vector<std::shared_ptr<UpgradeSaveData>>& upgradeSaveData, int floorIndex,
                 const std::function<void()>& onUpgraded = {});
    void LoadStatus(int newLevel, int floorIndex);

    bool CheckIsLevelMax() const { return CheckIsLevelMax(level); }
    bool CheckIsLevelMax(int customLevel) const { return customLevel >= maxLevelAtThisFloor; }
    /// Whether the player can pay for the next level in the current floor group's coin.
    bool CheckGreaterRequire(const GameEvent& gameEvent) const;
};

}  // namespace Velmora
