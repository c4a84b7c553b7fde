// The area where coins are paid to hire the next miner.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"

namespace Velmora {

class Collider;
class ColliderTriggerListener;
class SceneObject;
class UpgradeMinerTentCanvas;
struct CurrencyDefinition;
struct UpgradeType;

struct MinionIncreaseAreaComponent : IComponent {
    Ref<Collider> collider;
    Ref<ColliderTriggerListener> triggerListener;
    float putStartInterval = 1;               ///< seconds of standing before paying starts
    float coinPutInterval = 1;                ///< seconds a payment step
    Ref<UpgradeType> minionCountUpgradeType;  ///< its levels price the miners
    Ref<UpgradeMinerTentCanvas> upgradeMinerTentCanvas;

    // Run-time state.
    float putStartTimer = 0;
    Ref<CurrencyDefinition> coinCurrency;
    float coinPutTimer = 0;
    int payAmountPerIntervalWhenEnter = 0;
    Ref<SceneObject> innerPlayer;
    bool hasPaidFull = false;

    void Describe(Fields& fields) override {
        fields("collider", collider)("triggerListener", triggerListener)("putStartInterval", putStartInterval);
        fields("coinPutInterval", coinPutInterval)("minionCountUpgradeType", minionCountUpgradeType);
        fields("upgradeMinerTentCanvas", upgradeMinerTentCanvas);
    }
};

struct MinionIncreaseAreaGroup : ComponentGroupOf<MinionIncreaseAreaComponent> {};

}  // namespace Velmora
