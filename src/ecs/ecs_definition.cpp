/*
 * Hands out numbers from two tables, one for components and one for groups, so that each sequence
 * starts at 0 and can index a vector. The templates in the header cache what they get in a static,
 * which is why no entry is ever erased.
 */
#include "ecs/ecs_definition.h"

#include <typeindex>
#include <unordered_map>

#include "base/type_registry.h"
#include "ecs/component.h"

namespace Velmora::ECSDefinition {
namespace {

using Table = std::unordered_map<std::type_index, int>;
Table entityIdTable;
Table groupIdSlotTable;

int NumberOf(Table& table, const std::type_info& type) {
    // The size is read before the insertion, so the third new type gets 2; a known type keeps its
    // number.
    return table.try_emplace(type, static_cast<int>(table.size())).first->second;
}

}  // namespace

void Init(const TypeRegistry& types) {
    for (const RegisteredType* type : types.Implementations<IComponent>()) {
        if (type->id == TypeOf<IComponent>()) continue;
        const std::unique_ptr<Object> made = type->Make();
        // `typeid` of a reference to a polymorphic object gives the type that was made, not
        // `Object`.
        const Object& record = *made;
        GetComponentId(typeid(record));
    }
}

int ComponentCount() { return static_cast<int>(entityIdTable.size()); }
int ComponentGroupCount() { return static_cast<int>(groupIdSlotTable.size()); }
int GetComponentId(const std::type_info& type) { return NumberOf(entityIdTable, type); }
int GetComponentGroupIDSlot(const std::type_info& type) { return NumberOf(groupIdSlotTable, type); }

}  // namespace Velmora::ECSDefinition
