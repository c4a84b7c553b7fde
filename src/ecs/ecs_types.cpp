/*
 * Registers the framework's types, among them `IComponent`, whose implementations
 * `ECSDefinition::Init` goes through.
 */
#include "ecs/ecs_types.h"

#include "base/type_registry.h"
#include "ecs/collider_trigger_listener.h"
#include "ecs/entity_component.h"

namespace Velmora {

void RegisterEcsTypes(TypeRegistry& types) {
    types.Add<IComponent, Entity, EntityComponent, ColliderTriggerListener>();
}

}  // namespace Velmora
