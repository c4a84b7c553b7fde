/*
 * Prepares each storage at the start and again after an upgrade, and forwards the frame tick to
 * those put effects that want one. Both paths go through SetupStorage, which takes a model from
 * the pool and records it in rendererTemplate so that the next upgrade can remove it.
 */
#include "systems/luggage/storage_system.h"

#include "model/components/storage_component.h"
#include "model/definitions/storage_type.h"
#include "systems/luggage/luggage_support.h"
#include "systems/luggage/storage_effects.h"

namespace Velmora {

void StorageSystem::SetupEvents() { gameEvent->onUpgradedStorage.Add(this, &StorageSystem::RenewStorageRenderer); }

void StorageSystem::SystemSetupBeforeStart() {
    entityManager->Foreach<StorageGroup>([this](StorageGroup& group) { SetupStorage(group.data1); });
}

void StorageSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<StorageGroup>([&](StorageGroup& group) {
        // A cross-cast, since the updatable interface is no base of the effect class. It yields
        // null for effects without a tick.
        if (auto* effect = dynamic_cast<IUpdatableStorageEffectFuncs*>(group.data1->storageEffectFunc.Get()))
            effect->OnUpdate(group.data1, gameEvent, deltaTime);
    });
}

void StorageSystem::SetupStorage(Ref<StorageComponent> storage) {
    storage->listener->owner = storage->owner;
    if (!storage->storageType || storage->storageType->levelInfos.empty()) return;
    // Level 0 leaves the collider as it is, though it may still show a model.
    if (storage->storageLevel > 0) storage->collider->SetEnabled(true);

    const Ref<EntityComponent> look = storage->storageType->levelInfos.at(storage->storageLevel).rendererTemplate;
    storage->rendererParent->SetActive(static_cast<bool>(look));
    if (!look) return;
    const Ref<Entity> model = TakeFromPool(look);
    storage->rendererTemplate = model->sceneObject->Get<EntityComponent>();
    gameEvent->onSpawnedEntity(model);
    model->transform->SetParent(storage->rendererParent, KeepPose::Local);
    model->transform->SetLocalPosition(Vec3(0));
    model->transform->SetLocalRotation(noRotation);
    model->transform->SetLocalScale(Vec3(1));
}

void StorageSystem::RenewStorageRenderer(Ref<StorageComponent> storage) {
    // The field is emptied first, so a new level without a model leaves no reference to the
    // removed one.
    if (const Ref<EntityComponent> shown = std::exchange(storage->rendererTemplate, {}))
        gameEvent->onRemovedEntity(shown->owner);
    SetupStorage(storage);
}

}  // namespace Velmora
