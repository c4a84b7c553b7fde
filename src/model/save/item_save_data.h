// The counts of out-game items. No save file holds them, so each launch starts with none.
#pragma once

#include "base/serializable_dictionary.h"
#include "model/save/save_record.h"

namespace Velmora {

struct CurrencyModel;
struct InventoryItemModel;

struct ItemSaveData : ISaveData {
    SerializableDictionary<Ref<CurrencyModel>, int> currencies;
    SerializableDictionary<Ref<InventoryItemModel>, int> inventoryItems;
};

}  // namespace Velmora
