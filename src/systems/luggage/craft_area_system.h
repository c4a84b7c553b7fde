// Pads that take drop items from the player's stock one at a time, and build an object once they have enough.
#pragma once

#include "engine/physics/collider.h"
#include "model/components/craft_area_component.h"
#include "systems/framework/game_system.h"

namespace Velmora {

class CraftAreaSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void SetupArea(Ref<Entity> entity);
    void SetStay(Ref<Entity> entity, Ref<Collider> other, bool isStay);
    void DeliveryResource(CraftAreaComponent& area, float deltaTime);
    Routine DeliveryResourceIE(Vec3 from, Vec3 pad, Ref<Transform> item);
};

}  // namespace Velmora
