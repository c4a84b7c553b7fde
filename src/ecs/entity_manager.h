// The systems' door to the entities of one scene: it keeps a chunk for each group type and answers queries by type.
// A chunk is made at the first query of its group, from the entities then in play, so groups need no registration.
//
//     entityManager->Foreach<MoveGroup>([](MoveGroup& group) { ... });
//     entityManager->Foreach<MoveGroup>(this, &MoveSystem::Iterate, deltaTime);
#pragma once

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/signal.h"
#include "ecs/component_chunk.h"

namespace Velmora {

class EntityManager final : public Object {
public:
    using EntitySignal = Signal<void(Ref<Entity>)>;

    EntityManager(EntitySignal& onSpawnedEntity, EntitySignal& onRemovedEntity);
    ~EntityManager() override;

    void AddEntity(Ref<Entity> entity);
    void RemoveEntity(Ref<Entity> entity);
    /// Whether the entity was announced and has not been removed since.
    bool IsInPlay(Ref<Entity> entity) const;
    /// Every entity in play, in order of arrival.
    std::vector<Ref<Entity>> GetAll() const;
    /// Drops every member. Not for use inside a walk.
    void OnDestroy();

    /// Calls `visit(Group&)`. Members that are appended during the walk are left for the next one.
    template <class Group, class Visit>
    void Foreach(Visit&& visit) {
        ChunkOf<Group>().Iterate([&](ComponentGroup& group) { visit(static_cast<Group&>(group)); });
    }

    /// Calls `visit(Group&, value)`. With a float, the frame time, it also visits members appended during the walk.
    template <class Group, class Visit, class Value>
        requires(!std::is_member_function_pointer_v<Value>)
    void Foreach(Visit&& visit, const Value& value) {
        if constexpr (std::is_same_v<Value, float>) {
            ChunkOf<Group>().IterateIf([&](ComponentGroup& group) {
                visit(static_cast<Group&>(group), value);
                return true;
            });
        } else {
            Foreach<Group>([&](Group& group) { visit(group, value); });
        }
    }

    /// Either of the above, with a method of `owner`.
    template <class Group, class Owner, class Method, class... Value>
        requires std::is_member_function_pointer_v<Method>
    void Foreach(Owner* owner, Method method, const Value&... value) {
        Foreach<Group>([&](Group& group, const Value&... given) { (owner->*method)(group, given...); }, value...);
    }

    template <class Group>
    Ref<Entity> GetFirst(const ComponentChunk::EntityTest& test = {}) {
        return ChunkOf<Group>().GetFirstEntity(test);
    }

    /// The first member's records. The instance passes to another entity once this one is removed, so do not keep it.
    template <class Group>
    Ref<Group> GetFirstGroup() {
        const Ref<ComponentGroup> first = ChunkOf<Group>().GetFirstGroup();
        return static_cast<Group*>(first.Get());
    }

    template <class Group>
    std::vector<Ref<Entity>> GetEntitiesCloseToPoint(Vec3 position, float distance) {
        return ChunkOf<Group>().GetEntityCloseToPoint(position, distance);
    }

    template <class Group>
    Ref<Entity> GetClosestEntityToPoint(Vec3 position) {
        return ChunkOf<Group>().GetClosestEntityToPoint(position);
    }

    template <class Group>
    int GetEntityNumbers() {
        return ChunkOf<Group>().GetEntityNumbers();
    }

private:
    template <class Group>
    ComponentChunk& ChunkOf() {
        return ChunkAt(ECSDefinition::GetComponentGroupIDSlot<Group>(),
                       []() -> std::unique_ptr<ComponentGroup> { return std::make_unique<Group>(); });
    }
    ComponentChunk& ChunkAt(int slot, ComponentChunk::MakeGroup makeGroup);

    std::vector<std::unique_ptr<ComponentChunk>> componentChunks;
    std::list<Ref<Entity>> inPlay;
    std::unordered_map<Ref<Entity>, std::list<Ref<Entity>>::iterator> places;
};

}  // namespace Velmora
