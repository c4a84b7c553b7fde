// The stations at the two ends of a track. At the mining end the player loads the carried stones into an empty cart; at
// either end a player who waits boards it; a loaded cart leaves when the player walks off; and an empty cart comes
// over by itself when the other station is in view.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class Collider;
struct MinecartActionAreaComponent;

class MinecartActionAreaSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    using Area = MinecartActionAreaComponent;

    void ForeachAreaOf(Ref<MinecartComponent> cart, const std::function<void(Area&)>& visit);
    void OnSpawnedEntity(Ref<Entity> entity);
    void ActiveActionArea(Ref<MinecartComponent> cart);
    void EnableActionArea(Ref<MinecartComponent> cart);
    void SetCanvasAlpha(Ref<MinecartComponent> cart, bool isFarSide);

    void InnerActionArea(Ref<Entity> areaEntity, Ref<Collider> other);
    void OutActionArea(Ref<Entity> areaEntity, Ref<Collider> other);
    void Iterate(Area& area, float deltaTime);
    void PutPlayerToMinecart(Area& area);
    void CallMinecart(Area& area);
    bool IsBeingLoadedOrBoarded(Ref<MinecartComponent> cart);

    void PutDropItem(Ref<NaturalResourceCollectorComponent> collector, Ref<MinecartComponent> cart, Ref<Area> area);
    Routine PutDropItemIE(Ref<NaturalResourceCollectorComponent> collector, Ref<MinecartComponent> cart,
                          Ref<Area> area);
};

}  // namespace Velmora
