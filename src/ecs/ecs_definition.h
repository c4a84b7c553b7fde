// Dense numbers for component types and group types. They never change once given and never leave the process, and no
// result of the game depends on their order.
#pragma once

#include <typeinfo>

namespace Velmora {

class TypeRegistry;

namespace ECSDefinition {

/// Numbers every registered component type. A type that is met earlier or later is numbered then.
void Init(const TypeRegistry& types);
int ComponentCount();
int ComponentGroupCount();

int GetComponentId(const std::type_info& type);
int GetComponentGroupIDSlot(const std::type_info& type);

template <class T>
int GetComponentId() {
    static const int id = GetComponentId(typeid(T));
    return id;
}

template <class Group>
int GetComponentGroupIDSlot() {
    static const int slot = GetComponentGroupIDSlot(typeid(Group));
    return slot;
}

}  // namespace ECSDefinition
}  // namespace Velmora
