// Puts field items on the floor. Once a wait is over, the next stone that breaks leaves a random item; the wait grows
// with each spawn and shrinks with each item taken. Kinds that the player was granted for a time are left out.
#pragma once

#include <memory>
#include <vector>

#include "systems/framework/game_system.h"

namespace Velmora {

struct FieldItemSpawnerComponent;
struct PurchaseItemsSaveData;

class FieldItemSpawnerSystem final : public AGameSystem, public IUpdateSystem {
public:
    static constexpr int MAX_UP_DOWN_RATIO = 4;
    static constexpr float UP_DOWN_VALUE = 15;
    static constexpr float SPAWN_MAX_INTERVAL = 180;

    explicit FieldItemSpawnerSystem(std::shared_ptr<PurchaseItemsSaveData> purchaseItemsSaveData)
        : purchaseItemsSaveData(std::move(purchaseItemsSaveData)) {}

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

private:
    void SetCanPopRandomItemList();
    void ExclusionRandomItem(const std::string& id);
    void InclusionRandomItem(const std::string& id);

    void PopFieldItem(Ref<NaturalResourceComponent> stone);
    void SpawnerSpawn(Vec3 position);
    void SpawnRandomFieldItem(Vec3 position);
    Ref<FieldItemComponent> SpawnFieldItem(Ref<AFieldItem> fieldItem, Vec3 position);
    Ref<FieldItemComponent> EnforceSpawnFieldItem(Ref<AFieldItem> fieldItem, Vec3 position);
    Ref<FieldItemComponent> PlaceItem(Ref<FieldItemSpawnerComponent> spawner);
    static Routine SpawnIE(Ref<FieldItemSpawnerComponent> spawner, Ref<FieldItemComponent> item);

    void RemoveFromFloor(Ref<FieldItemComponent> item);
    void RemoveCurrentItem(Ref<FieldItemComponent> item, bool isBoost);
    void DecCurrentFieldItemCount(Ref<FieldItemComponent> item, bool isBoost);
    void StepRate(int steps);

    std::shared_ptr<PurchaseItemsSaveData> purchaseItemsSaveData;
    std::vector<Ref<AFieldItem>> canPopRandomItemList;
    /// The visible items, oldest first.
    std::vector<Ref<FieldItemComponent>> remainFieldItemList;
    /// Gates only the debug request.
    bool isRandomItemOn = true;
    float spawnTime = SPAWN_MAX_INTERVAL;
    float spawnTimer = 0;
    int upDownRatio = 0;
    /// The wait is over.
    bool isPopLReady = false;
    /// Nothing was taken since the last spawn.
    bool isFirstRateDecrease = false;
};

}  // namespace Velmora
