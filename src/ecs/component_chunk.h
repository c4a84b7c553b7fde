// The instances of one group type, one for each matching entity. An instance keeps its index for good, and the index
// freed last is reused first. Callbacks may add and remove entities in the middle of a walk.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ecs/component_group.h"

namespace Velmora {

class ComponentChunk {
public:
    using MakeGroup = std::unique_ptr<ComponentGroup> (*)();
    using EntityTest = std::function<bool(Ref<Entity>)>;

    ComponentChunk(MakeGroup makeGroup, int slotID);

    /// An entity that is already a member keeps its one instance.
    void AddEntity(Ref<Entity> entity);
    void RemoveEntity(Ref<Entity> entity);
    bool IsTarget(Ref<Entity> entity) const { return entity->HasComponent(targetId); }
    int GetEntityNumbers() const;

    /// Does not visit instances that are appended during the walk.
    template <class Visit>
    void Iterate(Visit&& visit) const {
        for (size_t index = 0, count = groups.size(); index < count; ++index)
            if (IsLive(*groups[index])) visit(*groups[index]);
    }

    /// Visits those too, and stops at the first answer of false.
    template <class Visit>
    void IterateIf(Visit&& visit) const {
        for (size_t index = 0; index < groups.size(); ++index)
            if (IsLive(*groups[index]) && !visit(*groups[index])) return;
    }

    /// Null when no member passes; with no test, the first member.
    Ref<ComponentGroup> GetFirstGroup(const EntityTest& test = {}) const;
    Ref<Entity> GetFirstEntity(const EntityTest& test = {}) const;
    /// In three dimensions; the boundary counts.
    std::vector<Ref<Entity>> GetEntityCloseToPoint(Vec3 position, float distance) const;
    /// A tie goes to the lowest index.
    Ref<Entity> GetClosestEntityToPoint(Vec3 position) const;

private:
    /// An object may be destroyed without its removal being announced.
    static bool IsLive(const ComponentGroup& group) {
        return group.isActivated && group.entity && group.entity->sceneObject;
    }
    ComponentGroup* InstanceOf(const Entity& entity) const;

    size_t groupSlotID;
    int targetId;
    MakeGroup makeGroup;
    std::vector<std::unique_ptr<ComponentGroup>> groups;
    std::vector<int> bannedIndex;
};

}  // namespace Velmora
