/*
 * Builds the `Entity` from the authored records once; later calls return the same one through
 * `owner`.
 */
#include "ecs/entity_component.h"

namespace Velmora {

void EntityComponent::Describe(Fields& fields) { fields("components", components); }

Ref<Entity> EntityComponent::ToEntity() {
    if (owner) return owner;
    entity = std::make_unique<Entity>();
    entity->sceneObject = entity->transform = GetSceneObject();
    // Must precede the loop, which copies `owner` into the records.
    owner = entity.get();
    for (const Owned<IComponent>& record : components) {
        entity->AddComponent(record.Get());
        record->owner = owner;
    }
    return owner;
}

Ref<Entity> EntityOf(Ref<SceneObject> object) {
    const Ref<EntityComponent> carrier = object ? object->Get<EntityComponent>() : nullptr;
    return carrier ? carrier->ToEntity() : nullptr;
}

}  // namespace Velmora
