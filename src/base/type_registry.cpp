/*
 * Keeps one record per registered type and indexes it by id, name and C++ type. Insert fills the
 * three maps together, while Matching walks the vector to preserve registration order.
 */
#include "base/type_registry.h"

#include "base/log.h"

namespace Velmora {
namespace {

template <class Map, class Key>
const RegisteredType* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

void TypeRegistry::Insert(std::type_index index, RegisteredType type) {
    // Adding a type again does nothing, even under another name. A second type with a taken name
    // throws before anything is stored.
    if (Find(type.id)) return;
    if (Find(type.name)) throw TracedError(fmt::format("Two types are registered as {}", type.name));
    // The maps hold plain pointers, which survive growth of the vector because each record has its
    // own allocation.
    const RegisteredType* stored = types.emplace_back(std::make_unique<RegisteredType>(type)).get();
    byId[type.id] = byName[type.name] = byIndex[index] = stored;
}

const RegisteredType* TypeRegistry::Find(TypeId id) const { return Lookup(byId, id); }

const RegisteredType* TypeRegistry::Find(std::string_view name) const { return Lookup(byName, name); }

const RegisteredType& TypeRegistry::Of(const Object& object) const {
    const RegisteredType* type = Lookup(byIndex, std::type_index(typeid(object)));
    if (!type) throw TracedError(fmt::format("The type {} is not registered", typeid(object).name()));
    return *type;
}

std::vector<const RegisteredType*> TypeRegistry::Matching(bool (*matches)(const Object&)) const {
    std::vector<const RegisteredType*> found;
    // Builds a temporary instance of each makeable type, so constructors run on every call.
    for (const auto& type : types)
        if (type->make && matches(*type->Make())) found.push_back(type.get());
    return found;
}

}  // namespace Velmora
