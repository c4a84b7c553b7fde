// An area of the mine: its floors in order, its coin, and what levelling it up gives.
#pragma once

#include "base/fields.h"
#include "base/selectable_reference.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct ARewardItemAttribute;
struct CurrencyDefinition;
struct FloorDefinition;

struct FloorGroup : Asset {
    std::string id;
    std::string displayName;
    Ref<CurrencyDefinition> coinCurrency;
    std::vector<Ref<FloorDefinition>> floors;
    std::vector<Union<ARewardItemAttribute>> levelUpRewards;

    void Validate(std::vector<std::string>& problems) override;
    void Describe(Fields& fields) override {
        fields("id", id)("displayName", displayName)("coinCurrency", coinCurrency)("floors", floors);
        fields("levelUpRewards", levelUpRewards);
    }
};

}  // namespace Velmora
