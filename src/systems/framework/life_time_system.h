// Ends each entity that has a `LifeTimeComponent` a fixed time after it was spawned.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class LifeTimeSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    /// A pooled entity starts its life again each time that it is handed out.
    static void SpawnEntity(Ref<Entity> entity);
};

}  // namespace Velmora
