// Dense numbers for component types and group types. They never change once given and never leave the process, and no
// result of the game depends on their order.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "ecs/component.h"

namespace Velmora {

class TypeRegistry;
class ComponentGroup;
template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
class ComponentGroupOf;

namespace ECSDefinition {

/// Numbers every registered component type. A type that is met earlier or later is numbered then.
void Init(const TypeRegistry& types);
int ComponentCount();
int ComponentGroupCount();

int GetComponentId(const std::type_info& type);
int GetComponentGroupIDSlot(const std::type_info& type);

template <class T>
struct IsGroupForm : std::false_type {};
template <class... Types>
struct IsGroupForm<ComponentGroupOf<Types...>> : std::true_type {};

// The interface and the group forms have no number: a lookup of one would be a slip that matches nothing.
template <class T>
int GetComponentId() {
    static_assert(std::is_base_of_v<IComponent, T> && !std::is_same_v<IComponent, T>, "not a component record");
    static const int id = GetComponentId(typeid(T));
    return id;
}

template <class Group>
int GetComponentGroupIDSlot() {
    static_assert(std::is_base_of_v<ComponentGroup, Group> && !std::is_same_v<ComponentGroup, Group> &&
                      !IsGroupForm<Group>::value,
                  "not a named group");
    static const int slot = GetComponentGroupIDSlot(typeid(Group));
    return slot;
}

}  // namespace ECSDefinition
}  // namespace Velmora
