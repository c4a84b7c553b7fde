// Keeps each porter's chain of miners: who is in it, and in which order.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class Collider;

class PorterSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void SetupPorter(Ref<Entity> entity);
    void GetPicMan(Ref<Entity> porterEntity, Ref<Collider> other);
    void GetPicManFirst(Ref<PorterComponent> porter, Ref<PicManComponent> miner);
    void EnforcePorter(Ref<PorterComponent> porter, Ref<PicManComponent> miner, bool isNext);
};

}  // namespace Velmora
