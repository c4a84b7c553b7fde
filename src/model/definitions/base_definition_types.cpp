/*
 * Enters the floor, stone, drop, offer and luggage definitions, along with the shared data assets,
 * into the type registry that the caller passes in. It includes the full header of each type,
 * while its own header only declares the registry, so callers do not depend on the definitions. A
 * type added to this set needs both its include and its line in the function.
 */
#include "model/definitions/base_definition_types.h"

#include "base/type_registry.h"
#include "model/definitions/buggage_type.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/ease_definition.h"
#include "model/definitions/explosive_item_attribute.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_gift_threshold.h"
#include "model/definitions/floor_group.h"
#include "model/definitions/free_notification.h"
#include "model/definitions/game_version_info.h"
#include "model/definitions/natural_resource_data.h"
#include "model/definitions/purchase_price_off.h"
#include "model/definitions/require_resource_attribute.h"
#include "model/definitions/shop_offers.h"
#include "model/definitions/storage_type.h"
#include "model/master_data.h"
#include "model/resources_data.h"

namespace Velmora {

void RegisterBaseDefinitionTypes(TypeRegistry& types) {
    types.Add<FloorGroup>();
    types.Add<FloorDefinition>();
    // The `FloorGift` entries get no line of their own, being plain values held inside this asset
    // and not assets themselves.
    types.Add<FloorGiftThreshold>();
    types.Add<NaturalResourceData>();
    types.Add<DropItemAttribute>();
    types.Add<ExplosiveItemAttribute>();
    types.Add<DailyOfferAttribute, ShopFreeItemAttribute>();
    types.Add<PurchasePriceOff>();
    types.Add<FreeNotification>();
    types.Add<RequireResourceAttribute>();
    types.Add<EaseDefinition>();
    types.Add<BuggageType>();
    types.Add<AUpgradableObject, StorageType>();
    types.Add<GameVersionInfo>();
    types.Add<ResourcesData>();
    types.Add<AMasterData>();
}

}  // namespace Velmora
