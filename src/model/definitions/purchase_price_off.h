// A timed sale of one product.
#pragma once

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

class Sprite;
struct ProductDefinition;

struct PurchasePriceOff : Asset {
    Ref<ProductDefinition> productDefinition;  ///< its unique id keys the saved state of the sale
    int time = 0;                              ///< seconds
    std::string title;
    std::vector<std::string> description;
    std::vector<Ref<Sprite>> iconList;

    void Describe(Fields& fields) override {
        fields("productDefinition", productDefinition)("time", time)("title", title)("description", description);
        fields("iconList", iconList);
    }
    void Validate(std::vector<std::string>& problems) override {
        if (!productDefinition || iconList.empty()) problems.push_back("A sale needs a product and an icon.");
    }
};

}  // namespace Velmora
