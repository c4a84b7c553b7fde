// Whoever mines: the player and each miner. The player starts by standing still beside a stone and stops by moving;
// miners are sent to a stone and called back. Every swing is a hit. The system also picks drops up for the player, and
// works out power, capacity and swing speed from upgrades, buffs and the golden pickaxe.
#pragma once

#include "model/components/natural_resource_collector_component.h"
#include "systems/framework/game_system.h"

namespace Velmora {

class Collider;
struct FieldItemsSaveData;
struct MinionAssignPointComponent;
struct PurchaseItemsSaveData;
struct StoneListSaveData;

class NaturalResourceCollectorSystem final : public AGameSystem, public IUpdateSystem {
public:
    NaturalResourceCollectorSystem(std::shared_ptr<StoneListSaveData> saveData,
                                   std::shared_ptr<PurchaseItemsSaveData> purchaseItemsSaveData,
                                   std::shared_ptr<FieldItemsSaveData> fieldItemsSaveData);

    void SetupEvents() override;
    void SystemSetupBeforeStart() override { ApplyCollectionBuffs(); }
    void OnUpdate(float deltaTime) override;

private:
    using Collector = Ref<NaturalResourceCollectorComponent>;
    using Stone = Ref<NaturalResourceComponent>;
    using Item = Ref<DropItemComponent>;

    // Swinging.
    std::vector<Collector> GetAllNaturalResourceCollectors();
    Collector PlayerCollector() const;
    static bool IsPlayer(Collector collector);
    static bool IsMiner(Collector collector);
    void OnSpawnedEntity(Ref<Entity> entity);
    void CheckPlayerCollectStart(Collector collector);
    void PlayerCollectResource(Collector collector, Stone stone);
    void PlayHitEffect(Ref<Entity> entity);
    void OutCollectResource(Stone stone);
    void OperateCollectAnimation(bool playable);

    // Carrying.
    void HitDropItem(Ref<Entity> entity, Ref<Collider> other);
    void CollectDropItem(Collector collector, Item drop);
    void OfferMissedDrops(Collector collector);
    void ShowFullPopUp();
    void ShowCarriedCount(Collector collector);
    void CheckIsFirstGetDropItem(Item drop);
    void DropItemAdjustmentPosition(Collector collector, Item delivered, int index);
    static void Restack(Collector collector, Item drop);
    void OnCurrentMoveSpeedChanged(Ref<MoveComponent> move, float speed);
    void ChangeCoal();

    // Power, capacity and speed.
    int UpgradeValue(const std::string& id, int withoutUpgrade) const;
    void ApplyCurrentUpgradePlayerPower(Collector collector);
    void ApplyCurrentUpgradeMinerPower(Collector collector);
    void ApplyCurrenUpgradePlayerCapacity(Collector collector);
    void ApplyAllCurrentUpgrades(Collector collector);
    void ApplyCollectionBuffs();
    void ResetCollectionUpgradeValue();
    void ApplyCurrentUpgradesAndCollectionBuffs();
    void UpgradePlayer(Ref<UpgradeType> kind);
    void DebugAddCapacity(int value);

    // The golden pickaxe.
    void ChangePickaxe(bool isSpecial, const FieldItemPickaxeData& data);
    static void SetPickaxeModel(Collector collector, Ref<SceneObject> model);
    void SpecialTimeIterate(Collector collector);
    void PutOffSpecialPickaxe(Collector collector);

    // Miners.
    void CollectResource(Collector leader, Stone stone);
    static Ref<MinionAssignPointComponent> GetNearAssignPoint(Stone stone, Ref<SceneObject> leader);
    Ref<AReleasePoint> SearchReleasePoint(Ref<DropItemAttribute> kind) const;
    void FinishCollectInterval(Stone stone);
    void FinishCollect(Stone stone);
    void ReturnMiner(Ref<PicManComponent> miner, Collector collector);
    void ResetCollector(Ref<PicManComponent> miner);
    void CallOff(Stone stone);
    void AssembleCollector();
    void EscapeCollector(Stone stone);

    std::shared_ptr<StoneListSaveData> saveData;
    std::shared_ptr<PurchaseItemsSaveData> purchaseItemsSaveData;
    std::shared_ptr<FieldItemsSaveData> fieldItemsSaveData;
    int debugCapacity = 0;
    /// A drop reached the player while nothing could be picked up.
    bool hasMissedDrops = false;
};

}  // namespace Velmora
