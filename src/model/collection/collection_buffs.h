// The kinds of collection buff.
#pragma once

#include "model/collection/collection_buff.h"

namespace Velmora {

/// Does nothing; its values are samples for laying out the book.
struct CollectionBuff_Empty : CollectionBuff {
    float GetInitialValue() const override { return 1; }
    float GetValueNow(int) const override { return 1; }
    float GetValueAfterUpgrade(int) const override { return 99.5f; }
    void ApplyBuff(int, Ref<CollectionHolderComponent>, GameEvent&) const override {}
};

/// Adds a percentage of the initial value with each level.
struct APercentageBuff : CollectionBuff {
    float valueIncrement = 1;

    float GetInitialValue() const override { return valueIncrement; }
    void Describe(Fields& fields) override;
};

struct CollectionBuff_PlayerAttackPower : APercentageBuff {
    void ApplyBuff(int currentLevel, Ref<CollectionHolderComponent> holder, GameEvent&) const override;
};

struct CollectionBuff_MinerAttackPower : APercentageBuff {
    void ApplyBuff(int currentLevel, Ref<CollectionHolderComponent> holder, GameEvent& gameEvent) const override;
};

struct CollectionBuff_PlayerAttackSpeed : APercentageBuff {
    void ApplyBuff(int currentLevel, Ref<CollectionHolderComponent> holder, GameEvent&) const override;
};

struct CollectionBuff_MinerAttackSpeed : APercentageBuff {
    void ApplyBuff(int currentLevel, Ref<CollectionHolderComponent> holder, GameEvent& gameEvent) const override;
};

struct CollectionBuff_PlayerMoveSpeed : APercentageBuff {
    void ApplyBuff(int currentLevel, Ref<CollectionHolderComponent> holder, GameEvent&) const override;
};

/// Adds whole items to what the player can carry.
struct CollectionBuff_PlayerCapacity : CollectionBuff {
    int valueIncrement = 5;

    float GetInitialValue() const override { return static_cast<float>(valueIncrement); }
    std::string ValueDisplayTemplate() const override { return "+[value]"; }
    void ApplyBuff(int currentLevel, Ref<CollectionHolderComponent> holder, GameEvent&) const override;
    void Describe(Fields& fields) override;
};

}  // namespace Velmora
