// An identity and a name for any type, including one that is only declared.
#pragma once

#include <string_view>

namespace Velmora {

struct TypeTag {
    /// Without namespaces or enclosing types.
    std::string_view name;
};
using TypeId = const TypeTag*;

namespace Detail {

template <class T>
constexpr std::string_view ShortTypeName() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... [T = Space::Name]"
    name = name.substr(name.find("T = ") + 4);
    name.remove_suffix(1);
    const size_t scope = name.substr(0, name.find('<')).rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

template <class T>
inline constexpr TypeTag typeTag{ShortTypeName<T>()};

}  // namespace Detail

template <class T>
constexpr TypeId TypeOf() {
    return &Detail::typeTag<T>;
}

}  // namespace Velmora
