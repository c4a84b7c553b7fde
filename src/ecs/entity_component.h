// The scene object's side of an entity: it owns the authored records and makes the `Entity` on first request.
#pragma once

#include <memory>
#include <vector>

#include "ecs/entity.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class EntityComponent final : public Behaviour {
public:
    std::vector<Owned<IComponent>> components;
    /// Null until the first `ToEntity`.
    Ref<Entity> owner;

    void Describe(Fields& fields) override;

    /// Announces nothing: the caller raises `onSpawnedEntity` when the entity is to join the groups.
    Ref<Entity> ToEntity();

    /// The first record that is or derives from `T`, or null. Needs no entity, so it works on a template.
    template <class T>
    Ref<T> GetComponentRaw() const {
        for (const Owned<IComponent>& record : components)
            if (T* typed = dynamic_cast<T*>(record.Get())) return typed;
        return {};
    }

    template <class T>
    bool TryGetComponentRaw(Ref<T>& foundComponent) const {
        foundComponent = GetComponentRaw<T>();
        return static_cast<bool>(foundComponent);
    }

private:
    std::unique_ptr<Entity> entity;
};

/// The entity of the `EntityComponent` on this very object; null when there is no object or it carries none.
Ref<Entity> EntityOf(Ref<SceneObject> object);

/// That entity's record of a type, or null.
template <class T>
Ref<T> RecordOf(Ref<SceneObject> object) {
    const Ref<Entity> entity = EntityOf(object);
    return entity ? entity->GetComponent<T>() : nullptr;
}

}  // namespace Velmora
