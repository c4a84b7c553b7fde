// A placed charge: it marks its blast area, sends the miners there running, and when its fuse has burnt down breaks
// every stone that it caught.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class Collider;
struct ExplosiveItemGroup;

class ExplosiveItemSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void SetUp(Ref<ExplosiveItemComponent> item, Ref<ExplosiveItemCollectorComponent> itemCollector, Vec3 putPoint);
    static Routine RangeEffectIE(Ref<ExplosiveItemComponent> item);
    void CheckHitResource(Ref<Entity> owner, Ref<Collider> other);
    void CountDown(ExplosiveItemGroup& group, float deltaTime);
    void CheckHitExplosion(const ExplosiveItemComponent& item);
};

}  // namespace Velmora
