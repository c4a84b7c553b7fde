// The stones of the floor. It sets each up from its save record, applies hits, releases drops step by step, breaks a
// stone that has no durability left, and turns coal to rock once the quota is met. It has no work of its own a frame.
#pragma once

#include "model/components/natural_resource_component.h"
#include "systems/framework/game_system.h"
#include "systems/mining/stone_records.h"

namespace Velmora {

class NaturalResourceSystem final : public AGameSystem {
public:
    explicit NaturalResourceSystem(std::shared_ptr<FloorSaveData> saveData);

    /// The drops that a stone of this kind still holds.
    static int GetRemainDropCount(const NaturalResourceData& data, int durability);

    void SetupEvents() override;

private:
    using Stone = Ref<NaturalResourceComponent>;

    // Working a stone.
    void CollectPreparation(Stone stone);
    void InterruptionCollect(Stone stone);
    void Collect(Ref<NaturalResourceCollectorComponent> collector);
    void HitDamage(Stone stone, int efficiency, Ref<SceneObject> hitter);
    void OnDestroyed(Stone stone);
    void TutorialTargetResource(Ref<DropItemAttribute> kind, bool isUseTutorialArrow, bool isUseCameraFocus);

    // Its look.
    void SetupStoneAnimator(Stone stone);
    static void ShowHealthBar(Stone stone);
    static void PutAwayViews(Stone stone);

    // Set-up and records.
    void SpawnNaturalResource(Ref<Entity> entity);
    void RestoreStone(Stone stone);
    void SetUpAssignPoints(Stone stone);
    StoneRecords::Record CheckSaveData(Stone stone);
    void SaveFloorInfo(std::shared_ptr<FloorSaveData> floor);
    void LoadFloorInfo(std::shared_ptr<FloorSaveData> floor);

    // Coal to rock.
    Stone FindReplacement();
    bool IsDueForChange(Stone stone);
    void ChangeCoalResources();
    Stone ChangeCoalResource(Stone old);

    std::shared_ptr<FloorSaveData> saveData;
    StoneRecords records;
    bool isNormaClear = false;
    Ref<EntityComponent> resourceComponent;
    /// The rock that is being announced in place of a coal stone. The change sees to its drops.
    Stone arrivingRock;
};

}  // namespace Velmora
