// The kinds of reward.
#pragma once

#include "model/missions/reward_item_attribute.h"

namespace Velmora {

/// Coins of whichever floor group the player is in.
struct Reward_Coin : ARewardItemAttribute {
    // Leave empty to show the icon of the current floor group's coins.
    Ref<Sprite> overrideOrDefaultSprite;

    void ApplyReward(GameEvent& gameEvent) const override;
    Ref<Sprite> GetSprite(const GameEvent* gameEvent) const override;
    void Describe(Fields& fields) override;
};

// An amount of one authored currency. Unlike coins, it does not depend on the floor group the
// player is in.
struct Reward_Currency : ARewardItemAttribute {
    Ref<CurrencyDefinition> currency;
    // Leave empty to show the currency's own outlined icon.
    Ref<Sprite> overrideSprite;

    void ApplyReward(GameEvent& gameEvent) const override;
    Ref<Sprite> GetSprite(const GameEvent*) const override;
    void Describe(Fields& fields) override;
};

/// A reward that always shows its authored icon.
struct AIconReward : ARewardItemAttribute {
    // The pickaxe also hands this icon on in its data when it is paid.
    Ref<Sprite> iconSprite;

    Ref<Sprite> GetSprite(const GameEvent*) const override { return iconSprite; }
    void Describe(Fields& fields) override;
};

// A pickaxe for its item's own time; `getAmount` is not read.
struct Reward_Pickaxe : AIconReward {
    Ref<FieldItem_Pickaxe> pickaxeItem;

    void ApplyReward(GameEvent& gameEvent) const override;
    void Describe(Fields& fields) override;
};

// A ride on a vehicle spawned at the first rider. `getAmount` is not read here either.
struct Reward_Scooter : AIconReward {
    Ref<FieldItem_Vehicle> scooterItem;

    void ApplyReward(GameEvent& gameEvent) const override;
    void Describe(Fields& fields) override;
};

// Adds `getAmount` explosives of one kind.
struct Reward_TNT : AIconReward {
    Ref<ExplosiveItemAttribute> explosiveItem;

    void ApplyReward(GameEvent& gameEvent) const override;
    void Describe(Fields& fields) override;
};

}  // namespace Velmora
