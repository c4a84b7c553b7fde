// Keeps, for every railway, the stones that lie on its rails, and announces when it is blocked and when it is clear.
// Nothing of this is saved: the stones are found anew by the railway's trigger boxes at every load.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class Collider;

class RailwaySystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSpawnedEntity(Ref<Entity> entity);
    void HitObstacle(Ref<Entity> railwayEntity, Ref<Collider> other);
    void CheckObstacle(Ref<Entity> removed);
    void LiberateMinecart(Ref<RailwayComponent> railway);
    bool GetIsCanOpening(Ref<RailwayComponent> railway);
};

}  // namespace Velmora
