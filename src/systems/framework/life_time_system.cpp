/*
 * Adds up the seconds of each entity that carries an enabled record and raises its removal on the
 * hub; a spawn sets the count back to zero.
 */
#include "systems/framework/life_time_system.h"

#include "model/components/life_time_component.h"

namespace Velmora {

void LifeTimeSystem::SetupEvents() { gameEvent->onSpawnedEntity.Add(this, &LifeTimeSystem::SpawnEntity); }

void LifeTimeSystem::SpawnEntity(Ref<Entity> entity) {
    if (const auto record = entity->GetComponent<LifeTimeComponent>()) record->timeCount = 0;
}

void LifeTimeSystem::OnUpdate(float deltaTime) {
    const auto age = [this](LifeTimeGroup& group, float seconds) {
        LifeTimeComponent& record = *group.data1;
        if (!record.enabled) return;
        record.timeCount += seconds;
        // A lifetime of 0 ends the entity on its first step.
        if (record.lifetime <= record.timeCount) gameEvent->onRemovedEntity(group.entity);
    };
    entityManager->Foreach<LifeTimeGroup>(age, deltaTime);
}

}  // namespace Velmora
