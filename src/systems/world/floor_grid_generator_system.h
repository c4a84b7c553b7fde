// Builds the floor when its entity is announced, and from then on spawns the cells that come near the camera. Whatever
// carries an entity is announced with its cell as its id, at any moment of play. Nothing is ever taken away again.
#pragma once

#include "model/grid/proxy_cell.h"
#include "systems/framework/game_system.h"

namespace Velmora {

struct FloorGridGeneratorComponent;

class FloorGridGeneratorSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Ref<Entity> entity);
    void Setup();
    void SetupMinecartRoutes();
    void SetupBridges();
    void SetupPlayer();
    /// The ground point that the camera looks at.
    Vec3 GetGeneratePos() const;
    void GenerateUnspawnedProxyGrid(Vec3 generatePos);
    void ConvertToEntity(const ProxyCells& proxyCells);
    Vec3 GetTilePos(Vec3 position) const;

    Ref<FloorGridGeneratorComponent> component;
};

}  // namespace Velmora
