/*
 * Answers the two spawn requests with a hidden copy of the original if there is one, and with a
 * new copy otherwise. Entities and plain objects have separate pools, each keyed by the original,
 * and a removed entity becomes free again by being hidden.
 */
#include "systems/framework/pool_system.h"

namespace Velmora {
namespace {

using Copies = std::vector<Ref<SceneObject>>;

Ref<SceneObject> FindFree(const Copies& copies) {
    for (const Ref<SceneObject>& copy : copies)
        if (copy && !copy->IsActiveSelf()) return copy;
    return {};
}

Ref<SceneObject> AddCopy(Copies& copies, Ref<SceneObject> original, Ref<Transform> parent) {
    const Ref<SceneObject> copy = Instantiate(original, parent);
    // The first copy keeps the name it was made with; the second gets the suffix _1, the third _2.
    if (!copies.empty()) copy->name = original->name + "_" + std::to_string(copies.size());
    copies.push_back(copy);
    return copy;
}

}  // namespace

void PoolSystem::SetupEvents() {
    gameFunction->onSpawnEntityFromPool.Set(this, &PoolSystem::OnSpawnEntityFromPool);
    gameFunction->onSpawnSceneObjectFromPool.Set(this, &PoolSystem::OnSpawnSceneObjectFromPool);
    gameEvent->onRemovedEntity.Add(this, [](Ref<Entity> entity) {
        if (entity && entity->sceneObject) entity->sceneObject->SetActive(false);
    });
}

Ref<Entity> PoolSystem::OnSpawnEntityFromPool(Ref<EntityComponent> original) {
    Copies& copies = pool[original->GetSceneObject()];
    const Ref<SceneObject> free = FindFree(copies);
    if (!free) return EntityOf(AddCopy(copies, original->GetSceneObject(), nullptr));
    free->SetActive(true);
    return EntityOf(free);
}

Ref<SceneObject> PoolSystem::OnSpawnSceneObjectFromPool(Ref<SceneObject> original, Ref<Transform> parent) {
    Copies& copies = sceneObjectPool[original];
    const Ref<SceneObject> free = FindFree(copies);
    if (!free) return AddCopy(copies, original, parent);
    free->SetActive(true);
    // A reused copy may still hang under the parent of its last use.
    free->SetParent(parent);
    return free;
}

}  // namespace Velmora
