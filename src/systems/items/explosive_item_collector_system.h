// The player's TNT: it keeps the stock, aims at the tile in front of the player, enables the button while stones are in
// range there, and places a charge. Running out brings a sale.
#pragma once

#include <memory>

#include "systems/framework/game_system.h"

namespace Velmora {

class Collider;
struct ExplosivesSaveData;
struct TutorialSaveData;

class ExplosiveItemCollectorSystem final : public AGameSystem, public IUpdateSystem {
public:
    /// Of the aim box.
    static constexpr float HEIGHT = 3;

    ExplosiveItemCollectorSystem(std::shared_ptr<ExplosivesSaveData> saveData,
                                 std::shared_ptr<TutorialSaveData> tutorialSaveData)
        : saveData(std::move(saveData)), tutorialSaveData(std::move(tutorialSaveData)) {}

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

private:
    using Collector = ExplosiveItemCollectorComponent;

    Ref<Collector> PlayerCollector() const;
    void OnSpawnedEntity(Ref<Entity> entity);
    void SetupCollider(Ref<Collector> collector);
    void ChangeCurrentExplosiveItem(Ref<Collector> collector, Ref<ExplosiveItemAttribute> kind);

    void CheckInRangeResource(Ref<Entity> owner, Ref<Collider> other);
    void CheckOutRangeResource(Ref<Entity> owner, Ref<Collider> other);
    void CheckHitResource(Ref<Entity> owner, Ref<Collider> other);
    void CheckExitResource(Ref<Entity> owner, Ref<Collider> other);
    void OnRemovedEntity(Ref<Entity> entity);
    void LeaveRange(Collector& collector, Ref<SceneObject> stone);
    /// Only while a kind is selected and a stone is in range.
    void EnableUIButton(Ref<Collector> collector);
    void ChangePlayable(bool isPlayable);

    void PutUpExplosiveItem(Ref<Collector> collector);
    void AddItemCount(Ref<ExplosiveItemAttribute> kind, int count);
    int GetExplosiveCount(Ref<ExplosiveItemAttribute> kind);
    void ShowUI();

    std::shared_ptr<ExplosivesSaveData> saveData;
    std::shared_ptr<TutorialSaveData> tutorialSaveData;
};

}  // namespace Velmora
