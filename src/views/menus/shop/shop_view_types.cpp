/*
 * Adds the shop's behaviours to the type registry in one call; a new shop view that content should
 * name belongs here too.
 */
#include "views/menus/shop/shop_view_types.h"

#include "base/type_registry.h"
#include "views/menus/shop/shop_canvas.h"
#include "views/menus/shop/shop_you_got_panel.h"

namespace Velmora {

void RegisterShopViewTypes(TypeRegistry& types) {
    types.Add<ShopCanvas, ShopPanel, ShopYouGotPanel>();
    types.Add<ShopEachRootPanel, ShopGoodsPanel, ShopGoodsPanel_DailyOffer>();
    types.Add<ShopSaleButton, ShopSalePanel>();
}

}  // namespace Velmora
