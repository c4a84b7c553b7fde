/*
 * Files a record under the number of its dynamic type, so a lookup by a base type misses it.
 */
#include "ecs/entity.h"

namespace Velmora {

void Entity::AddComponent(Ref<IComponent> component) {
    const IComponent& record = *component;
    const size_t id = ECSDefinition::GetComponentId(typeid(record));
    if (id >= components.size()) components.resize(id + 1);
    components[id] = component;
}

}  // namespace Velmora
