// The map sign in the camp. Stepping onto its pad arms it, and the next lifted finger opens the floor map, once a
// visit.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class Collider;
struct ShowMapCanvasComponent;

class ShowMapCanvasSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    using Sign = Ref<ShowMapCanvasComponent>;

    void OnSpawnedEntity(Ref<Entity> entity);
    void OnEnter(Ref<Entity> owner, Ref<Collider> other);
    void OnExit(Ref<Entity> owner, Ref<Collider> other);
    void TryShowFloorMap(Sign sign);
    void Disarm(Sign sign);
};

}  // namespace Velmora
