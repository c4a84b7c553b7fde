// Caged miners. One that is freed, for tokens or for an ad, joins the chain and stays with the floor for good.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class AdvertizementUtility;
class Collider;
struct RewardMinerComponent;

class RewardMinerSystem final : public AGameSystem {
public:
    /// How far behind the player, along z, a miner freed earlier starts the scene.
    static constexpr float SPAWN_POS_OFFSET_MIN = -4.5f;
    static constexpr float SPAWN_POS_OFFSET_MAX = -3;

    RewardMinerSystem(std::shared_ptr<FloorSaveData> floor, Ref<AdvertizementUtility> ads)
        : floor(std::move(floor)), ads(ads) {}

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;

private:
    void SetupCage(Ref<Entity> entity);
    void StepIn(Ref<Entity> entity, Ref<Collider> other);
    void FreeForTokens(Ref<RewardMinerComponent> cage);
    void FreeForAd(Ref<RewardMinerComponent> cage);
    void Free(Ref<RewardMinerComponent> cage);
    /// The bars fly apart with a crash where they stood.
    void BurstOpen(const RewardMinerComponent& cage);
    void SpawnMiner(Ref<EntityComponent> minerTemplate, Vec3 position);
    bool WasFreed(Vec2Int cell) const;

    std::shared_ptr<FloorSaveData> floor;
    Ref<AdvertizementUtility> ads;
};

}  // namespace Velmora
