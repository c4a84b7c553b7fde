// The pad before the tent. It takes the coins of whoever stands on it until the next miner is paid for. The number of
// miners and the part payment belong to the floor.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class AdvertizementUtility;
class Collider;
struct MinionIncreaseAreaComponent;

class MinionIncreaseAreaSystem final : public AGameSystem, public IUpdateSystem {
public:
    MinionIncreaseAreaSystem(std::shared_ptr<FloorSaveData> floor, Ref<AdvertizementUtility> ads)
        : floor(std::move(floor)), ads(ads) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    using Area = MinionIncreaseAreaComponent;

    void SetupArea(Ref<Entity> entity);
    void StepIn(Ref<Entity> entity, Ref<Collider> other);
    void StepOut(Ref<Entity> entity, Ref<Collider> other);
    void Pay(Area& area);
    void Purchase(Area& area);
    void ShowPrice(Area& area);
    void SpawnOwnedMiners(const Area& area);

    /// The miner-count upgrade, worked out for this floor's miners and not for the group's level.
    UpgradeStatus& Status(const Area& area);
    bool IsFull(const Area& area);
    int CoinsNeeded(const Area& area);

    std::shared_ptr<FloorSaveData> floor;
    Ref<AdvertizementUtility> ads;
};

}  // namespace Velmora
