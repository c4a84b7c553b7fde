// Chests open by themselves when the player comes near, and hand over one collection item drawn at random. An opened
// chest is gone the next time its floor is loaded.
#pragma once

#include <memory>

#include "systems/framework/game_system.h"

namespace Velmora {

class AdvertizementUtility;
struct TreasureChestComponent;

class TreasureChestSystem final : public AGameSystem, public IUpdateSystem {
public:
    TreasureChestSystem(std::shared_ptr<FloorSaveData> floor, Ref<AdvertizementUtility> advertizementUtility)
        : floor(std::move(floor)), advertizementUtility(advertizementUtility) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Ref<Entity> entity);
    void OpenChest(TreasureChestComponent& chest, Ref<Entity> opener);
    void Give(Ref<CollectionItem> item, Ref<Entity> receiver);
    void RewardBonusCollectionItem(Ref<CollectionItem> item);
    void DebugGetRandomCollectionItem();

    /// The current floor's own record, so saving and loading the floor need no hand-over.
    std::shared_ptr<FloorSaveData> floor;
    Ref<AdvertizementUtility> advertizementUtility;
};

}  // namespace Velmora
