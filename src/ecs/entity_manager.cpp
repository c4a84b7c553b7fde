/*
 * Keeps the entities in play, fed by the two signals, and passes arrivals and removals on to the
 * chunks that exist. A chunk made later catches up from `GetAll`, so it holds the same members as
 * if it had been there from the start.
 */
#include "ecs/entity_manager.h"

namespace Velmora {

EntityManager::EntityManager(EntitySignal& onSpawnedEntity, EntitySignal& onRemovedEntity) {
    onSpawnedEntity.Add(this, &EntityManager::AddEntity);
    onRemovedEntity.Add(this, &EntityManager::RemoveEntity);
}

EntityManager::~EntityManager() = default;

void EntityManager::AddEntity(Ref<Entity> entity) {
    if (!entity) return;
    // `places` holds each entity's list node, so removal needs no search and the order of arrival
    // survives. An entity announced again keeps its place but still reaches the chunks, which take
    // its records anew.
    if (!IsInPlay(entity)) places[entity] = inPlay.insert(inPlay.end(), entity);
    for (const auto& chunk : componentChunks)
        if (chunk) chunk->AddEntity(entity);
}

void EntityManager::RemoveEntity(Ref<Entity> entity) {
    if (!IsInPlay(entity)) return;
    inPlay.erase(places.extract(entity).mapped());
    for (const auto& chunk : componentChunks)
        if (chunk) chunk->RemoveEntity(entity);
}

bool EntityManager::IsInPlay(Ref<Entity> entity) const { return entity && places.contains(entity); }

std::vector<Ref<Entity>> EntityManager::GetAll() const {
    std::vector<Ref<Entity>> all;
    for (const Ref<Entity>& entity : inPlay)
        if (entity && entity->sceneObject) all.push_back(entity);
    return all;
}

void EntityManager::OnDestroy() {
    componentChunks.clear();
    places.clear();
    inPlay.clear();
}

ComponentChunk& EntityManager::ChunkAt(int slot, ComponentChunk::MakeGroup makeGroup) {
    // Slots are numbered for the whole process, so some may stay null here. Growing moves only the
    // pointers, and chunks already handed out stay where they are.
    if (slot >= std::ssize(componentChunks)) componentChunks.resize(slot + 1);
    std::unique_ptr<ComponentChunk>& chunk = componentChunks[slot];
    if (!chunk) {
        chunk = std::make_unique<ComponentChunk>(makeGroup, slot);
        for (const Ref<Entity>& entity : GetAll()) chunk->AddEntity(entity);
    }
    return *chunk;
}

}  // namespace Velmora
