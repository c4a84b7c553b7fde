/*
 * Short forms for what systems ask for often, such as sequences, delays, sounds and pooled
 * objects. Apart from the tuning data and the player lookup, they pass the request on through
 * `gameEvent` or `gameFunction`.
 */
#include "systems/framework/game_system.h"

#include "core/singleton.h"
#include "model/components/player_input_component.h"
#include "model/resources_data.h"

namespace Velmora {

// Read anew at each call, so the singleton must exist before a system asks for tuning.
ResourcesData& AGameSystem::Tuning() { return *Singleton::instance->resourceData; }

Ref<PlayerGroup> AGameSystem::Player() const { return entityManager->GetFirstGroup<PlayerGroup>(); }

void AGameSystem::StartSequence(Routine sequence) { gameEvent->onTweenActivate(this, std::move(sequence)); }

void AGameSystem::RunAfter(float seconds, std::function<void()> action) const {
    gameEvent->onTweenDelay(seconds, std::move(action));
}

Ref<AudioSource> AGameSystem::PlaySE(Ref<AudioClip> clip, Ref<SceneObject> target) const {
    return gameEvent->onPlaySE(clip, target, 0, false, false, false);
}

Ref<Entity> AGameSystem::TakeFromPool(Ref<EntityComponent> original) const {
    return gameFunction->onSpawnEntityFromPool(original);
}

Ref<SceneObject> AGameSystem::TakeFromPool(Ref<SceneObject> original, Ref<Transform> parent) const {
    return gameFunction->onSpawnSceneObjectFromPool(original, parent);
}

Ref<Entity> AGameSystem::Spawn(Ref<EntityComponent> original, Vec3 position) const {
    const Ref<Entity> entity = TakeFromPool(original);
    // Placed before the event goes out, so its listeners find the entity where it belongs. Taking
    // from the pool directly raises no such event here.
    entity->transform->SetPosition(position);
    gameEvent->onSpawnedEntity(entity);
    return entity;
}

}  // namespace Velmora
