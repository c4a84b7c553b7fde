// The TNT stand in the camp. It pops up a while after the first charge is placed, and opens the panel that sells more
// when the player steps on its pad and lifts the finger.
#pragma once

#include <memory>

#include "systems/framework/revealing_system.h"

namespace Velmora {

class Collider;
struct TNTBoxComponent;
struct TNTBoxGroup;
struct TutorialSaveData;

class TNTBoxSystem final : public ARevealingSystem, public IUpdateSystem {
public:
    explicit TNTBoxSystem(std::shared_ptr<TutorialSaveData> tutorialSaveData)
        : tutorialSaveData(std::move(tutorialSaveData)) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Ref<Entity> entity);
    void PopPreparation(Ref<ExplosiveItemCollectorComponent> collector);
    void PopIterator(TNTBoxGroup& group, float deltaTime);
    void PopTNTBox(Ref<TNTBoxComponent> box);
    Routine PopTNTBoxIE(Ref<TNTBoxComponent> box);

    void HitPlayer(Ref<Entity> owner, Ref<Collider> other);
    void ExitPlayer(Ref<Entity> owner, Ref<Collider> other);
    void TryShowUI(TNTBoxComponent& box);

    std::shared_ptr<TutorialSaveData> tutorialSaveData;
};

}  // namespace Velmora
