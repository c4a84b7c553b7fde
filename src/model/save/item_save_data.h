// The counts of out-game items. No save file holds them, so each launch starts with none.
#pragma once

#include "base/serializable_dictionary.h"
#include "model/save/save_record.h"

namespace Velmora {

struct CurrencyModel;
struct InventoryItemModel;

enum class InventoryFlowResultCode { Success, InventoryFull };
enum class InventoryConsumeResultCode { Success, NotEnoughItem };

struct ItemSaveData : ISaveData {
    SerializableDictionary<Ref<CurrencyModel>, int> currencies;
    /// An item that runs out loses its key.
    SerializableDictionary<Ref<InventoryItemModel>, int> inventoryItems;

    int GetCurrencyCount(Ref<CurrencyModel> model) const { return currencies[model]; }
    bool CanConsumeCurrency(Ref<CurrencyModel> model, int amount) const;
    bool TryConsumeCurrency(Ref<CurrencyModel> model, int amount);
    void FlowCurrency(Ref<CurrencyModel> model, int amount);

    int GetInventoryItemCount(Ref<InventoryItemModel> model) const { return inventoryItems[model]; }
    /// The cap holds only for an item that is already held.
    InventoryFlowResultCode FlowInventoryItem(Ref<InventoryItemModel> model, int amount);
    InventoryConsumeResultCode TryConsumeInventoryItem(Ref<InventoryItemModel> model, int amount);
};

}  // namespace Velmora
