// The types that content can name and that the game can list at run time. They are registered explicitly and in a
// fixed order. Register an abstract base too when a field refers to it.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/object.h"

namespace Velmora {

struct RegisteredType {
    TypeId id;
    std::string_view name;
    /// Null for a type that cannot be made without arguments.
    Object* (*make)();
    bool (*isInstance)(const Object&);
    /// Throws a null pointer to the type, which a handler for any public base catches.
    void (*throwPointer)();

    std::unique_ptr<Object> Make() const { return std::unique_ptr<Object>(make()); }

    /// Whether the type is, derives from or implements `Base`. Works for types that cannot be made, such as
    /// abstract ones, as the language keeps no list of a type's bases.
    template <class Base>
    bool DerivesFrom() const {
        try {
            throwPointer();
        } catch (const Base*) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

class TypeRegistry {
public:
    template <class... Types>
    void Add() {
        (AddAs<Types>(TypeOf<Types>()->name), ...);
    }

    /// For a type whose short name is taken.
    template <class T>
    void AddAs(std::string_view name) {
        Object* (*make)() = nullptr;
        if constexpr (std::is_default_constructible_v<T>) make = []() -> Object* { return new T(); };
        Insert(typeid(T), {TypeOf<T>(), name, make,
                           [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; },
                           [] { throw static_cast<T*>(nullptr); }});
    }

    const RegisteredType* Find(TypeId id) const;
    const RegisteredType* Find(std::string_view name) const;
    /// The exact type of an object; throws when it is not registered.
    const RegisteredType& Of(const Object& object) const;

    /// The types that can be made and that are, derive from or implement `T`, in order of registration.
    template <class T>
    std::vector<const RegisteredType*> Implementations() const {
        return Matching([](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; });
    }

    /// Every type that is, derives from or implements `T`, abstract ones included, in order of registration.
    template <class T>
    std::vector<const RegisteredType*> Descendants() const {
        std::vector<const RegisteredType*> found;
        for (const auto& type : types)
            if (type->DerivesFrom<T>()) found.push_back(type.get());
        return found;
    }

private:
    void Insert(std::type_index index, RegisteredType type);
    std::vector<const RegisteredType*> Matching(bool (*matches)(const Object&)) const;

    std::vector<std::unique_ptr<RegisteredType>> types;
    std::unordered_map<TypeId, const RegisteredType*> byId;
    std::unordered_map<std::string_view, const RegisteredType*> byName;
    std::unordered_map<std::type_index, const RegisteredType*> byIndex;
};

}  // namespace Velmora
