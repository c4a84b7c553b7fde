// Lists the registered types that derive from or implement a base type, in order of registration. Abstract ones are
// listed too, so a caller that makes instances skips those without `make`.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/type_registry.h"

namespace Velmora {

template <class T>
struct SubClassGetter {
    std::vector<const RegisteredType*> targetTypes;
    /// The short name of each of `targetTypes`.
    std::vector<std::string> typeNames;

    /// `T` itself and instances of templates are never listed.
    explicit SubClassGetter(const TypeRegistry& types, const std::vector<TypeId>& excludedTypes = {}) {
        for (const RegisteredType* type : types.Descendants<T>()) {
            const bool isGeneric = type->id->name.ends_with('>');
            if (type->id == TypeOf<T>() || isGeneric || std::ranges::count(excludedTypes, type->id) > 0) continue;
            targetTypes.push_back(type);
            typeNames.emplace_back(type->name);
        }
    }
};

}  // namespace Velmora
