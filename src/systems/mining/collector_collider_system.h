// The player's reach. It lists the stones within it, chooses the nearest as the one to mine, and offers each stone that
// comes near to the miners who follow.
#pragma once

#include "model/components/collector_collider_component.h"
#include "systems/framework/game_system.h"

namespace Velmora {

class CollectorColliderSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    using Stone = Ref<NaturalResourceComponent>;

    void OnSpawnedEntity(Ref<Entity> entity);
    void InNaturalResource(Ref<Entity> entity, Ref<Collider> other);
    void OutNaturalResource(Ref<Entity> entity, Ref<Collider> other);
    void UpdateNearResource(CollectorColliderGroup& group);
    static Stone CompareNearNaturalResource(CollectorColliderComponent& reach);
    Stone GetNearNaturalResourceComponent(Ref<Entity> entity);
    void RemoveCollectResource(Ref<Entity> entity);
    void PointArrowAt(Stone stone);

    /// False while the player mines, which holds the choice still.
    bool isUpdate = true;
};

}  // namespace Velmora
