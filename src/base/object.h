// Objects with an identity, and the checked handle that points at them. A handle reads as null once its target is
// gone and throws when a null one is followed, so a mistake costs a log line and never memory safety.
// Objects and handles belong to the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/type_id.h"

namespace Velmora {

class Fields;
class Object;

/// A handle without its type: a slot of the object table and the generation that the slot had.
struct AnyRef {
    uint32_t slot = 0;
    uint32_t generation = 0;

    Object* GetObject() const { return table[slot].generation == generation ? table[slot].object : nullptr; }
    /// True for a handle that was given a target, even when that target is gone.
    bool WasSet() const { return slot != 0; }

    struct Slot {
        Object* object;
        uint32_t generation;
    };
    static Slot* table;
};

/// Base of everything that a `Ref` can point at: scene objects, behaviours, assets, records, entities and systems.
class Object {
public:
    Object();
    /// A copy is a new object, with an identity of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Lists the authored fields. Loading, cloning and reference checks all come from this list.
    virtual void Describe(Fields&) {}
    /// Adds a sentence for each broken rule. Called on authored objects once all content is loaded.
    virtual void Validate(std::vector<std::string>& /*problems*/) {}

    AnyRef Handle() const { return handle; }
    bool IsAlive() const { return handle.GetObject() != nullptr; }

protected:
    /// Turns every handle to this object null, ahead of the release of its memory.
    void Expire();

private:
    AnyRef handle;
};

[[noreturn]] void ThrowNullReference(TypeId type);

/// A checked handle. `T` may be merely declared wherever the handle is only stored, copied, tested or listed.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : AnyRef(target ? static_cast<const Object*>(target)->Handle() : AnyRef{}) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : AnyRef(other) {}

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowNullReference(TypeOf<T>());
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return GetObject() != nullptr; }

    /// The same target as another type, or null when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetObject());
    }
};

inline bool operator==(const AnyRef& a, const AnyRef& b) { return a.GetObject() == b.GetObject(); }
inline bool operator==(const AnyRef& a, const Object* b) { return a.GetObject() == b; }

/// Ownership without its type; see `Owned`.
struct AnyOwned {
    std::shared_ptr<Object> object;
};

/// An object of any registered type derived from `T`, kept inside another. Content chooses the type by name, and
/// cloning the holder clones the object. `T` may be merely declared, as for `Ref`.
template <class T>
class Owned : public AnyOwned {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Owned(std::shared_ptr<U> made) : AnyOwned{std::move(made)} {}

    T* Get() const { return static_cast<T*>(object.get()); }
    T* operator->() const {
        if (!object) ThrowNullReference(TypeOf<T>());
        return Get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return object != nullptr; }
};

/// Wraps a callback so that it does nothing once `owner` is gone. For callbacks left with something longer lived.
template <class Callback>
auto WhileAlive(const Object* owner, Callback callback) {
    return [handle = owner->Handle(), callback = std::move(callback)](auto&&... arguments) {
        if (handle.GetObject()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace Velmora

/// Slots are handed out in an order that depends on history, so never let a map's order reach the game's results.
template <class T>
struct std::hash<Velmora::Ref<T>> {
    size_t operator()(const Velmora::Ref<T>& ref) const { return ref.slot; }
};
