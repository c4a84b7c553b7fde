// Reuses spawned objects, and hides every entity that leaves play. A copy is free while it is inactive, and is handed
// out again as it was left: nothing is reset.
#pragma once

#include <unordered_map>
#include <vector>

#include "systems/framework/game_system.h"

namespace Velmora {

class PoolSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    using Pools = std::unordered_map<Ref<SceneObject>, std::vector<Ref<SceneObject>>>;

    Ref<Entity> OnSpawnEntityFromPool(Ref<EntityComponent> original);
    Ref<SceneObject> OnSpawnSceneObjectFromPool(Ref<SceneObject> original, Ref<Transform> parent);

    Pools pool;
    Pools sceneObjectPool;
};

}  // namespace Velmora
