// The lift that turns ore into coins.
#pragma once

#include "base/fields.h"
#include "base/utility/value_types.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class Animator;
struct CurrencyDefinition;

struct MoneyExchangerComponent : IComponent {
    Ref<Animator> animator;
    // Defaults to 0, so the exchange time has to be authored for a lift that should take a while.
    float exchangeTimeMax = 0;
    Ref<Transform> coinStockPoint;
    Vec3 coinSize{1};
    // The default grid is 1 by 1 by 1, which is a single cell.
    Vec3Int storageSize{1, 1, 1};

    // Run-time state.
    std::vector<Ref<SceneObject>> exchangeObjectList;  ///< the ore on its way down
    Ref<CurrencyDefinition> coinCurrency;
    float exchangeTimer = 0;

    // The ore list, currency and timer are run-time state and stay out.
    void Describe(Fields& fields) override {
        fields("animator", animator)("exchangeTimeMax", exchangeTimeMax)("coinStockPoint", coinStockPoint);
        fields("coinSize", coinSize)("storageSize", storageSize);
    }
};

struct MoneyExchangerGroup : ComponentGroupOf<MoneyExchangerComponent> {};

}  // namespace Velmora
