/*
 * Pays out coins, explosives and tokens through the events of `GameEvent`. A coin pile first needs
 * its row chosen by `SetupDisplayModel` and its amount set by `RecalculateCurrentValue`; display
 * and payment then read that same state. Explosives and tokens carry a fixed `value` instead.
 */
#include "model/field_items/consumable_items.h"

#include "ecs/entity.h"
#include "model/components/explosive_components.h"
#include "model/definitions/floor_group.h"
#include "model/economy/currency_definition.h"
#include "model/economy/upgrade_type.h"
#include "model/game_event.h"
#include "model/game_stat.h"

namespace Velmora {

void FieldItem_Coin::MapCurrency::Describe(Fields& fields) {
    fields("FloorGroup", floorGroup)("DisplayModel", displayModel)("Icon", icon);
}

float FieldItem_Coin::CalculateCurrentValue(const GameStat& gameStat, Ref<UpgradeType> player, Ref<UpgradeType> miners,
                                            int defaultValue) {
    const auto playerStatus = gameStat.FindUpgrade(player->id);
    const auto minerStatus = gameStat.FindUpgrade(miners->id);
    // Both upgrades are needed for the sum. The default is returned as it is, without rounding to
    // `ROUND_TO`.
    if (!playerStatus || !minerStatus) return static_cast<float>(defaultValue);
    const float power = playerStatus->currentUpgradeValue + 3 * minerStatus->currentUpgradeValue;
    // Rounds up to the next multiple of 50. A player value of 200 and a miner value of 100 make a
    // power of 500; a third of it is 166.7, which becomes 200.
    return std::ceil(power / 3 / ROUND_TO) * ROUND_TO;
}

void FieldItem_Coin::SetupDisplayModel(GameEvent& gameEvent) {
    const auto row = std::ranges::find(mapCurrencies, gameEvent.getCurrentFloorGroup(), &MapCurrency::floorGroup);
    // The row number is kept for `DisplayModel`, `Icon`, `DisplayCountIcon` and `Use`, which all
    // read the row through `CurrentMapCurrency`.
    currentRow = row == mapCurrencies.end() ? 0 : row - mapCurrencies.begin();
}

void FieldItem_Coin::RecalculateCurrentValue(Ref<Entity>, GameEvent&, GameStat& gameStat) {
    // Overwrites the amount for the whole asset, so piles that already lie on the floor change
    // with it.
    currentValue = CalculateCurrentValue(gameStat, upgradePlayerAttack, upgradeMinerAttack, defaultValue);
}

void FieldItem_Coin::Use(Ref<Entity>, Ref<FieldItemComponent> item, GameStat&, GameEvent& gameEvent, bool) {
    // Pays `DisplayCount`, so the player gets exactly the number that was shown. The amount is 0
    // until `RecalculateCurrentValue` has run.
    gameEvent.onIncreaseCurrency(CurrentMapCurrency().floorGroup->coinCurrency, DisplayCount());
    gameEvent.onFieldItemGetEffect(item);
}

Ref<Sprite> FieldItem_Coin::DisplayCountIcon() const {
    return CurrentMapCurrency().floorGroup->coinCurrency->IconBlackOutline();
}

// `CalculateCurrentValue` yields a multiple of 50 or the int default, so there is no fraction to
// cut off.
int FieldItem_Coin::DisplayCount() const { return TruncateToInt(currentValue); }

void FieldItem_Coin::Describe(Fields& fields) {
    AFieldItem::Describe(fields);
    fields("upgradePlayerAttack", upgradePlayerAttack)("upgradeMinerAttack", upgradeMinerAttack);
    fields("defaultValue", defaultValue)("mapCurrencies", mapCurrencies);
}

void FieldItem_Coin::Validate(std::vector<std::string>& problems) {
    AFieldItem::Validate(problems);
    if (!upgradePlayerAttack || !upgradeMinerAttack) problems.push_back("A coin item needs both pickaxe upgrades.");
    // The first row is the fallback, and `CurrentMapCurrency` throws when the list is empty.
    if (mapCurrencies.empty()) problems.push_back("mapCurrencies needs at least one row.");
    // `Use` and `DisplayCountIcon` take the coin from the row's floor group, so a row cannot do
    // without one.
    for (const MapCurrency& row : mapCurrencies)
        if (!row.floorGroup) problems.push_back("A row of mapCurrencies needs a FloorGroup.");
}

void FieldItem_TNT::Use(Ref<Entity> character, Ref<FieldItemComponent> item, GameStat&, GameEvent& gameEvent, bool) {
    const auto collector = character->GetComponent<ExplosiveItemCollectorComponent>();
    // A character that cannot collect explosives gets nothing, and neither the effect nor the
    // label appears.
    if (!collector) return;
    gameEvent.onAddExplosiveItemCount(explosiveItem, value);
    // Selects the explosive just gained, after its count has been raised.
    gameEvent.onChangeCurrentExplosiveItem(collector, explosiveItem);
    gameEvent.onFieldItemGetEffect(item);
    ShowGain(gameEvent, std::to_string(value));
}

void FieldItem_TNT::Describe(Fields& fields) {
    AFieldItem::Describe(fields);
    fields("explosiveItem", explosiveItem)("value", value);
}

void FieldItem_Token::Use(Ref<Entity>, Ref<FieldItemComponent> item, GameStat&, GameEvent& gameEvent, bool) {
    // `tokenCurrency` is a field of the base, so `Describe` below adds only `value`.
    gameEvent.onIncreaseCurrency(tokenCurrency, value);
    gameEvent.onFieldItemGetEffect(item);
}

// Shows the plain icon, while a coin pile prefers the one with a black outline.
Ref<Sprite> FieldItem_Token::DisplayCountIcon() const { return tokenCurrency->icon; }

void FieldItem_Token::Describe(Fields& fields) {
    AFieldItem::Describe(fields);
    fields("value", value);
}

}  // namespace Velmora
