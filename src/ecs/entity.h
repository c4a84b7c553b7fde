// One scene object that takes part in the game, with its component records by type. It ends with that object.
#pragma once

#include <vector>

#include "ecs/component.h"
#include "ecs/ecs_definition.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class Entity final : public Object {
public:
    Ref<SceneObject> sceneObject;
    Ref<Transform> transform;

    /// Replaces a record of the same type. Whoever owns the record keeps it.
    void AddComponent(Ref<IComponent> component);
    bool HasComponent(int componentId) const { return static_cast<bool>(At(componentId)); }

    /// The record of exactly this type, or null.
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(At(ECSDefinition::GetComponentId<T>()).Get());
    }

    template <class T>
    bool TryGetComponent(Ref<T>& target) const {
        target = GetComponent<T>();
        return static_cast<bool>(target);
    }

private:
    friend class ComponentChunk;

    Ref<IComponent> At(size_t id) const { return id < components.size() ? components[id] : nullptr; }

    std::vector<Ref<IComponent>> components;
    /// By group slot, where this entity last sat in that chunk.
    std::vector<int> groupIds;
};

}  // namespace Velmora
