// One field list a type. A type lists its fields in `Describe`; loading content, cloning, checking references and
// reading and writing saves are walks over that list, each a switch on `FieldKind`.
//
//     void Describe(Fields& fields) override { fields("glow", glow)("reach", reach); }
//
// A field may be a bool, int, int64_t, float, double, string, Vec2, Vec3, Vec2Int, Color, enumeration, `Ref`, `Owned`,
// a record with a `Describe` of its own, or a vector, optional, shared_ptr or `Named` of any of these.
// An enumeration is written by name in content when a function beside it gives the names:
//
//     constexpr const char* NamesOf(Facing) { return "None=-1 Up Right Down Left"; }
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "base/object.h"

namespace Velmora {

/// Values by name, in authored order. Content writes it as a JSON object.
template <class T>
struct Named : std::vector<std::pair<std::string, T>> {
    const T* Find(std::string_view name) const {
        for (const auto& entry : *this)
            if (entry.first == name) return &entry.second;
        return nullptr;
    }
};

enum class FieldKind {
    Bool,
    Int,
    Int64,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Vec2Int,
    Color,
    Enum,      ///< stored as a 32-bit int
    Ref,       ///< the address is an `AnyRef`
    Owned,     ///< the address is an `AnyOwned`
    Record,    ///< has fields of its own
    List,      ///< vector
    Named,     ///< a list whose elements have names
    Optional,  ///< optional or shared_ptr: a list of at most one element
};

struct FieldType {
    FieldKind kind;
    TypeId target = nullptr;                     ///< Ref, Owned
    const char* enumNames = nullptr;             ///< Enum, when it has names
    void (*describe)(void*, Fields&) = nullptr;  ///< Record
    const FieldType* (*element)() = nullptr;     ///< List, Named, Optional, as are the next three
    size_t (*size)(void*) = nullptr;
    void (*reset)(void*, size_t) = nullptr;  ///< replaces the contents with that many new elements
    void* (*at)(void*, size_t) = nullptr;
    std::string& (*nameAt)(void*, size_t) = nullptr;  ///< Named
};

/// One value and how to walk it.
struct Field {
    std::string_view name;
    void* address;
    const FieldType* type;

    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }
    size_t Size() const { return type->size(address); }
    void Reset(size_t count) const { type->reset(address, count); }
    Field At(size_t index) const { return {name, type->at(address, index), type->element()}; }
    /// The fields of a record.
    std::vector<Field> Members() const;
};

template <class T>
const FieldType* FieldTypeOf();

class Fields {
public:
    /// `name` must outlive the walk; a literal does.
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        return Add(name, &value, FieldTypeOf<T>());
    }

    /// The listed fields of anything that has a `Describe`.
    template <class T>
    static std::vector<Field> Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return std::move(fields.list);
    }

private:
    friend Field;
    Fields& Add(std::string_view name, void* address, const FieldType* type);

    std::vector<Field> list;
};

template <class T>
Field FieldOf(T& value) {
    return {{}, &value, FieldTypeOf<T>()};
}

/// Look-ups in the text that `NamesOf` gives.
std::optional<int> EnumValue(const char* names, std::string_view name);
std::string EnumName(const char* names, int value);

template <class Enum>
std::string EnumName(Enum value) {
    return EnumName(NamesOf(value), static_cast<int>(value));
}

namespace Detail {

template <class T>
struct FieldTraits {
    static constexpr FieldType Make() {
        if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(T) == sizeof(int));
            if constexpr (requires { NamesOf(T{}); })
                return {.kind = FieldKind::Enum, .enumNames = NamesOf(T{})};
            else
                return {.kind = FieldKind::Enum};
        } else {
            return {.kind = FieldKind::Record,
                    .describe = [](void* record, Fields& fields) { static_cast<T*>(record)->Describe(fields); }};
        }
    }
};

template <FieldKind kind>
struct PlainField {
    static constexpr FieldType Make() { return {.kind = kind}; }
};

// clang-format off
template <> struct FieldTraits<bool> : PlainField<FieldKind::Bool> {};
template <> struct FieldTraits<int> : PlainField<FieldKind::Int> {};
template <> struct FieldTraits<int64_t> : PlainField<FieldKind::Int64> {};
template <> struct FieldTraits<float> : PlainField<FieldKind::Float> {};
template <> struct FieldTraits<double> : PlainField<FieldKind::Double> {};
template <> struct FieldTraits<std::string> : PlainField<FieldKind::String> {};
template <> struct FieldTraits<Vec2> : PlainField<FieldKind::Vec2> {};
template <> struct FieldTraits<Vec3> : PlainField<FieldKind::Vec3> {};
template <> struct FieldTraits<Vec2Int> : PlainField<FieldKind::Vec2Int> {};
template <> struct FieldTraits<Color> : PlainField<FieldKind::Color> {};
// clang-format on

template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr FieldType Make() { return {.kind = FieldKind::Ref, .target = TypeOf<T>()}; }
};

template <class T>
struct FieldTraits<Owned<T>> {
    static constexpr FieldType Make() { return {.kind = FieldKind::Owned, .target = TypeOf<T>()}; }
};

template <class List, class Element>
constexpr FieldType ListField(FieldKind kind, void* (*at)(void*, size_t)) {
    return {.kind = kind,
            .element = FieldTypeOf<Element>,
            .size = [](void* list) { return static_cast<List*>(list)->size(); },
            .reset = [](void* list, size_t count) { *static_cast<List*>(list) = List(count); },
            .at = at};
}

template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr FieldType Make() {
        return ListField<std::vector<T>, T>(FieldKind::List, [](void* list, size_t index) -> void* {
            return &(*static_cast<std::vector<T>*>(list))[index];
        });
    }
};

template <class T>
struct FieldTraits<Named<T>> {
    using List = std::vector<std::pair<std::string, T>>;
    static constexpr FieldType Make() {
        FieldType type = ListField<List, T>(FieldKind::Named, [](void* list, size_t index) -> void* {
            return &(*static_cast<List*>(list))[index].second;
        });
        type.nameAt = [](void* list, size_t index) -> std::string& { return (*static_cast<List*>(list))[index].first; };
        return type;
    }
};

template <class Holder, class Element>
constexpr FieldType OptionalField(void (*reset)(void*, size_t)) {
    return {.kind = FieldKind::Optional,
            .element = FieldTypeOf<Element>,
            .size = [](void* holder) -> size_t { return *static_cast<Holder*>(holder) ? 1 : 0; },
            .reset = reset,
            .at = [](void* holder, size_t) -> void* { return &**static_cast<Holder*>(holder); }};
}

template <class T>
struct FieldTraits<std::optional<T>> {
    static constexpr FieldType Make() {
        return OptionalField<std::optional<T>, T>([](void* holder, size_t count) {
            *static_cast<std::optional<T>*>(holder) = count ? std::optional<T>(std::in_place) : std::nullopt;
        });
    }
};

template <class T>
struct FieldTraits<std::shared_ptr<T>> {
    static constexpr FieldType Make() {
        return OptionalField<std::shared_ptr<T>, T>([](void* holder, size_t count) {
            *static_cast<std::shared_ptr<T>*>(holder) = count ? std::make_shared<T>() : nullptr;
        });
    }
};

}  // namespace Detail

template <class T>
const FieldType* FieldTypeOf() {
    static constexpr FieldType type = Detail::FieldTraits<T>::Make();
    return &type;
}

}  // namespace Velmora
