// Piles banknotes beside a ship for the luggage handed in, and flies them to whoever walks over them. They are only for
// show: no currency changes. The game scene does not run it.
#pragma once

#include "model/components/dollar_components.h"
#include "systems/framework/game_system.h"

namespace Velmora {

class DollarObjectSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void SetupDollarStackComponent(Ref<Entity> entity);
    void SetupDollarPutPointComponent(Ref<Entity> entity);
    void SpawnDollarStackAndPut(Ref<BuggageHolderComponent>, const std::vector<Ref<BuggageComponent>>& buggages,
                                Ref<ReleasePointComponent> releasePoint);
    void GetDollar(Ref<Entity> entity, Ref<Collider> other);

    Routine DollarStackPutIE(std::vector<Ref<BuggageComponent>> buggages, Ref<DollarPutPointComponent> pile);
    Routine FlyToPileIE(Ref<DollarStackComponent> stack, Vec3 target);
    Routine GetDollarEffectIE(Ref<Transform> human, Ref<DollarStackComponent> stack);
};

}  // namespace Velmora
