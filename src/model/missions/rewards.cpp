/*
 * Turns each kind of reward into calls on the hub and picks its icon. Coins, currencies and
 * explosives pass on `getAmount`, while the pickaxe and the scooter use their item's `effectTime`.
 * Those two start the effect first and then report the item's id and time through
 * `onSetPurchaseItemSaveData`. Paying changes nothing in the reward itself, so one authored reward
 * can be applied repeatedly.
 */
#include "model/missions/rewards.h"

#include "ecs/entity.h"
#include "model/components/rider_component.h"
#include "model/definitions/floor_group.h"
#include "model/economy/currency_definition.h"
#include "model/field_items/timed_items.h"
#include "model/game_event.h"

namespace Velmora {

void Reward_Coin::ApplyReward(GameEvent& gameEvent) const {
    // Outside a floor group there is no coin currency to pay in, so nothing is paid.
    if (const auto group = gameEvent.getCurrentFloorGroup())
        gameEvent.onIncreaseCurrency(group->coinCurrency, getAmount);
}

Ref<Sprite> Reward_Coin::GetSprite(const GameEvent* gameEvent) const {
    // The override wins. Without a hub the floor group cannot be asked, so the result is then the
    // override or null.
    if (overrideOrDefaultSprite || !gameEvent) return overrideOrDefaultSprite;
    const auto group = gameEvent->getCurrentFloorGroup();
    return group ? group->coinCurrency->IconBlackOutline() : nullptr;
}

void Reward_Coin::Describe(Fields& fields) {
    ARewardItemAttribute::Describe(fields);
    fields("overrideOrDefaultSprite", overrideOrDefaultSprite);
}

void Reward_Currency::ApplyReward(GameEvent& gameEvent) const { gameEvent.onIncreaseCurrency(currency, getAmount); }

Ref<Sprite> Reward_Currency::GetSprite(const GameEvent*) const {
    return overrideSprite ? overrideSprite : currency->IconBlackOutline();
}

void Reward_Currency::Describe(Fields& fields) {
    ARewardItemAttribute::Describe(fields);
    fields("currency", currency)("overrideSprite", overrideSprite);
}

void AIconReward::Describe(Fields& fields) {
    ARewardItemAttribute::Describe(fields);
    fields("iconSprite", iconSprite);
}

void Reward_Pickaxe::ApplyReward(GameEvent& gameEvent) const {
    // A local copy, so the reward's icon and the purchase mark are set for this grant only.
    FieldItemPickaxeData data = pickaxeItem->GetData(pickaxeItem->effectTime);
    data.icon = iconSprite;
    data.isPurchase = true;
    gameEvent.onChangeSpecialPickaxe(true, data);
    gameEvent.onSetPurchaseItemSaveData(pickaxeItem->id, pickaxeItem->effectTime);
}

void Reward_Pickaxe::Describe(Fields& fields) {
    // This runs through the icon's fields into the base's, so `getAmount` and `iconSprite` come
    // before the item.
    AIconReward::Describe(fields);
    fields("pickaxeItem", pickaxeItem);
}

void Reward_Scooter::ApplyReward(GameEvent& gameEvent) const {
    const auto rider = gameEvent.getFirstRiderComponent();
    // Without a rider nothing is spawned and no purchase data is sent.
    if (!rider) return;
    // The item has to be spawned before the ride, which takes it as an argument. It appears where
    // the rider stands.
    const auto item = gameEvent.onEnforceSpawnFieldItem(scooterItem, rider->owner->transform->Position());
    gameEvent.onRideVehicle(rider, item, scooterItem, 1);
    gameEvent.onSetPurchaseItemSaveData(scooterItem->id, scooterItem->effectTime);
}

void Reward_Scooter::Describe(Fields& fields) {
    AIconReward::Describe(fields);
    fields("scooterItem", scooterItem);
}

void Reward_TNT::ApplyReward(GameEvent& gameEvent) const {
    gameEvent.onAddExplosiveItemCount(explosiveItem, getAmount);
}

void Reward_TNT::Describe(Fields& fields) {
    AIconReward::Describe(fields);
    fields("explosiveItem", explosiveItem);
}

}  // namespace Velmora
