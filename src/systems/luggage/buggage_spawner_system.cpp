/*
 * Runs a timer for each spawning storage and puts a new piece on it once the time is up and there
 * is room. The interval is copied from the storage's level before the start and again on
 * onUpgradedStorage, so a level changed without that event keeps the old pace. A piece comes from
 * the pool, is set up from its type, goes through the storage's put effect and is announced last.
 */
#include "systems/luggage/buggage_spawner_system.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "model/components/buggage_component.h"
#include "model/definitions/buggage_type.h"
#include "model/definitions/storage_type.h"
#include "model/resources_data.h"
#include "systems/luggage/storage_effects.h"

namespace Velmora {
namespace {

// RenewSpawnComponent asks for this at the start whatever the level is, so levelInfos needs an
// entry even for level 0, at which Iterate spawns nothing.
const LevelInfo& LevelOf(const StorageComponent& storage) {
    return storage.storageType->levelInfos.at(storage.storageLevel);
}

}  // namespace

void BuggageSpawnerSystem::SetupEvents() {
    gameEvent->onUpgradedStorage.Add(this, &BuggageSpawnerSystem::RenewSpawnComponent);
}

void BuggageSpawnerSystem::SystemSetupBeforeStart() {
    entityManager->Foreach<BuggageSpawnerGroup>(
        [this](BuggageSpawnerGroup& group) { RenewSpawnComponent(group.data2); });
}

void BuggageSpawnerSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<BuggageSpawnerGroup>(this, &BuggageSpawnerSystem::Iterate, deltaTime);
}

void BuggageSpawnerSystem::RenewSpawnComponent(Ref<StorageComponent> storage) {
    const auto spawner = storage->owner->GetComponent<BuggageSpawnerComponent>();
    if (!spawner) return;
    spawner->spawnCounter = 0;
    spawner->spawnInterval = LevelOf(*storage).spawnInterval;
}

void BuggageSpawnerSystem::Iterate(BuggageSpawnerGroup& group, float deltaTime) {
    BuggageSpawnerComponent& spawner = *group.data1;
    if (group.data2->storageLevel <= 0) return;
    spawner.spawnCounter += deltaTime;
    // On a full storage the counter is kept, so the next piece comes on the first update with
    // room. The reset drops any excess: at an interval of 2, a counter of 2.3 loses 0.3.
    if (spawner.spawnCounter < spawner.spawnInterval || !group.data2->HasRoomFor(1)) return;
    spawner.spawnCounter = 0;
    SpawnBuggage(spawner.spawnType, group.data2);
}

void BuggageSpawnerSystem::SpawnBuggage(Ref<BuggageType> type, Ref<StorageComponent> storage) {
    const Ref<Entity> entity = TakeFromPool(Tuning().buggageTemplate);
    const auto buggage = entity->GetComponent<BuggageComponent>();
    buggage->meshFilter->mesh = type->mesh;
    buggage->renderer->material = type->material;
    // Out of sight until the put effect places it.
    entity->transform->SetPosition(Axis::up * -100000.0f);
    buggage->renderer->Self().SetLocalScale(type->rendererScale);
    buggage->collider->Self().SetLocalScale(type->colliderScale);
    buggage->buggageType = type;
    entity->GetComponent<MoveComponent>()->enable = false;
    buggage->rigidbody->mass = type->mass;
    // A pooled entity may still name its last carriers, and BuggageIterate takes a piece with
    // carriers and an enabled MoveComponent for one being carried.
    buggage->bringingHolders.clear();
    buggage->bringingPicmans.clear();
    buggage->bringingPicmansMove.clear();
    buggage->state = BuggageComponent::State::Idle;
    // Fixed at spawning, so a later upgrade does not change the price power of pieces already
    // made.
    buggage->fixedPricePower = SaturatingMultiply(type->pricePower, LevelOf(*storage).pricePower);
    storage->storageEffectFunc->OnPutBuggage(storage, buggage, {}, gameEvent);
    gameEvent->onSpawnedEntity(entity);
}

}  // namespace Velmora
