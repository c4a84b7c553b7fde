// What the shop hands out each day, and what it sells for in-game currency.
#pragma once

#include "base/fields.h"
#include "base/selectable_reference.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct ARewardItemAttribute;
struct CurrencyDefinition;

struct DailyOfferAttribute : Asset {
    std::string id;
    Union<ARewardItemAttribute> rewardItemAttribute;
    int oneDayPlayCount = 0;  ///< claims a day
    bool isFirstFree = false;

    void Describe(Fields& fields) override {
        fields("id", id)("rewardItemAttribute", rewardItemAttribute)("oneDayPlayCount", oneDayPlayCount);
        fields("isFirstFree", isFirstFree);
    }
};

struct ShopFreeItemAttribute : Asset {
    std::string id;
    Union<ARewardItemAttribute> rewardItemAttribute;
    int costCount = 0;
    Ref<CurrencyDefinition> currencyDefinition;

    void Describe(Fields& fields) override {
        fields("id", id)("rewardItemAttribute", rewardItemAttribute)("costCount", costCount);
        fields("currencyDefinition", currencyDefinition);
    }
};

}  // namespace Velmora
