// What follows the end of a golden pickaxe or a ride: a sale of more of the same.
#pragma once

#include "base/object.h"
#include "model/declarations.h"

namespace Velmora {

struct PurchaseItemsSaveData;

/// Starts the day's sale after an hour that was bought, and the hour's after an effect that was not bought. Then lets
/// go of the records of the grant, so that the item can be found on the floor again.
void StartFollowUpSale(GameEvent& gameEvent, const PurchaseItemsSaveData& grants, Ref<AFieldItem> item,
                       Ref<PurchasePriceOff> hourSale, Ref<PurchasePriceOff> daySale);

}  // namespace Velmora
