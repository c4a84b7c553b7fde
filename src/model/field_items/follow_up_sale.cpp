/*
 * Chooses the sale that follows a timed item and then clears the item's grants. The product id of
 * the grant decides between the two sales, so it is read before any record is removed.
 */
#include "model/field_items/follow_up_sale.h"

#include "model/definitions/purchase_price_off.h"
#include "model/economy/product_definition.h"
#include "model/game_event.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"

namespace Velmora {

void StartFollowUpSale(GameEvent& gameEvent, const PurchaseItemsSaveData& grants, Ref<AFieldItem> item,
                       Ref<PurchasePriceOff> hourSale, Ref<PurchasePriceOff> daySale) {
    std::string key;
    // An item outside the purchase list has no key, so it starts no sale and has no records to
    // clear.
    if (!Assets::Find<ResourcesData>("ResourcesData")->purchaseItemList.TryGetElementKey(item, key)) return;

    const auto grant = FindById(grants.items, key);
    // A copy, so that it stays valid after the record is gone. It is empty both without a record
    // and for a grant that was not bought.
    const std::string productId = grant ? grant->productId : "";
    // A grant from any product other than the hour's starts no sale, and without `hourSale`
    // neither sale starts.
    if (hourSale && productId.empty())
        gameEvent.onStartPriceOff(hourSale);
    else if (hourSale && productId == hourSale->productDefinition->uniqueID)
        gameEvent.onStartPriceOff(daySale);

    // A copy, since the handlers change the list.
    for (const auto& record : RecordList<PurchaseItemSaveData>(grants.items))
        if (record->id == key || (!productId.empty() && record->productId == productId))
            gameEvent.onRemovePurchaseItemSaveData(record->id);
}

}  // namespace Velmora
