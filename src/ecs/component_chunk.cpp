/*
 * Adds and removes the members of one group and answers searches over them. Removal only switches
 * an instance off and lists its index in `bannedIndex`; adding takes an index from there before
 * `groups` grows. `Entity::groupIds` remembers the index on the entity's side, and `InstanceOf`
 * accepts it only if the instance agrees. Searches go through `Iterate` or `IterateIf`, so they
 * skip members that are switched off or destroyed.
 */
#include "ecs/component_chunk.h"

#include <limits>

namespace Velmora {
namespace {

float SquaredDistanceTo(const ComponentGroup& group, Vec3 position) {
    const Vec3 offset = group.entity->transform->Position() - position;
    return glm::dot(offset, offset);
}

}  // namespace

// A temporary instance answers for the type's id. `makeGroup` in that call is the parameter, since
// the member is initialised after `targetId`.
ComponentChunk::ComponentChunk(MakeGroup makeGroup, int slotID)
    : groupSlotID(slotID), targetId(makeGroup()->GetTargetId()), makeGroup(makeGroup) {}

ComponentGroup* ComponentChunk::InstanceOf(const Entity& entity) const {
    if (groupSlotID >= entity.groupIds.size()) return nullptr;
    const size_t index = entity.groupIds[groupSlotID];
    if (index >= groups.size()) return nullptr;
    ComponentGroup& group = *groups[index];
    // The number alone proves nothing: a removed entity keeps its old index, and `resize` fills
    // skipped slots with 0.
    return group.isActivated && group.entity == &entity ? &group : nullptr;
}

void ComponentChunk::AddEntity(Ref<Entity> entity) {
    if (!IsTarget(entity)) return;
    ComponentGroup* group = InstanceOf(*entity);
    if (!group) {
        if (bannedIndex.empty()) {
            // A new index passes through the free list too, so the lines below serve both cases.
            bannedIndex.push_back(static_cast<int>(groups.size()));
            groups.push_back(makeGroup());
        }
        const int index = bannedIndex.back();
        bannedIndex.pop_back();
        if (groupSlotID >= entity->groupIds.size()) entity->groupIds.resize(groupSlotID + 1);
        entity->groupIds[groupSlotID] = index;
        group = groups[index].get();
        group->entity = entity;
        group->isActivated = true;
    }
    // Runs for an existing member as well, so announcing an entity again picks up replaced
    // records.
    group->Init(entity);
}

void ComponentChunk::RemoveEntity(Ref<Entity> entity) {
    ComponentGroup* group = InstanceOf(*entity);
    // A second removal ends here. Listing an index twice would give one instance to two entities.
    if (!group) return;
    group->isActivated = false;
    bannedIndex.push_back(entity->groupIds[groupSlotID]);
}

int ComponentChunk::GetEntityNumbers() const {
    int count = 0;
    Iterate([&](ComponentGroup&) { ++count; });
    return count;
}

Ref<ComponentGroup> ComponentChunk::GetFirstGroup(const EntityTest& test) const {
    Ref<ComponentGroup> first;
    IterateIf([&](ComponentGroup& group) {
        if (!test || test(group.entity)) first = &group;
        return !first;
    });
    return first;
}

Ref<Entity> ComponentChunk::GetFirstEntity(const EntityTest& test) const {
    const Ref<ComponentGroup> first = GetFirstGroup(test);
    return first ? first->entity : nullptr;
}

std::vector<Ref<Entity>> ComponentChunk::GetEntityCloseToPoint(Vec3 position, float distance) const {
    std::vector<Ref<Entity>> close;
    Iterate([&](ComponentGroup& group) {
        if (SquaredDistanceTo(group, position) <= distance * distance) close.push_back(group.entity);
    });
    return close;
}

Ref<Entity> ComponentChunk::GetClosestEntityToPoint(Vec3 position) const {
    Ref<Entity> closest;
    float best = std::numeric_limits<float>::infinity();
    Iterate([&](ComponentGroup& group) {
        const float squared = SquaredDistanceTo(group, position);
        if (squared >= best) return;
        best = squared;
        closest = group.entity;
    });
    return closest;
}

}  // namespace Velmora
