/*
 * Changes the held counts of currencies and inventory items. Consuming checks first and changes
 * nothing on failure. Adding saturates for a currency, but is refused whole for a held item that
 * would pass its cap.
 */
#include "model/save/item_save_data.h"

#include "base/math.h"
#include "model/out_game/item_models.h"

namespace Velmora {

// A currency without a key fails even for an amount of 0. TryConsumeCurrency relies on this when
// it dereferences the element.
bool ItemSaveData::CanConsumeCurrency(Ref<CurrencyModel> model, int amount) const {
    return currencies.ContainsKey(model) && currencies[model] >= amount;
}

bool ItemSaveData::TryConsumeCurrency(Ref<CurrencyModel> model, int amount) {
    if (!CanConsumeCurrency(model, amount)) return false;
    currencies.GetElement(model)->value -= amount;
    return true;
}

void ItemSaveData::FlowCurrency(Ref<CurrencyModel> model, int amount) {
    currencies.SetElement(model, SaturatingAdd(currencies[model], amount));
}

InventoryFlowResultCode ItemSaveData::FlowInventoryItem(Ref<InventoryItemModel> model, int amount) {
    if (inventoryItems.Add(model, amount)) return InventoryFlowResultCode::Success;
    int& count = inventoryItems.GetElement(model)->value;
    // The sum is widened so that it cannot overflow int. With maxCount 99 and 95 held, 4 more fit
    // and 5 more are refused.
    if (int64_t{count} + amount > model->maxCount) return InventoryFlowResultCode::InventoryFull;
    count += amount;
    return InventoryFlowResultCode::Success;
}

InventoryConsumeResultCode ItemSaveData::TryConsumeInventoryItem(Ref<InventoryItemModel> model, int amount) {
    auto* held = inventoryItems.GetElement(model);
    if (!held || held->value < amount) return InventoryConsumeResultCode::NotEnoughItem;
    held->value -= amount;
    // This comes last because held points into the dictionary.
    if (held->value == 0) inventoryItems.RemoveKey(model);
    return InventoryConsumeResultCode::Success;
}

}  // namespace Velmora
