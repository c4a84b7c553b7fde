// The multicast slot behind the event hub, buttons and service callbacks. Handlers run in the order they were added
// and a query answers with the last. A raise always sees the list it began with, and allocates nothing. A handler that
// throws is logged and the raise goes on with the next, so that a fault in one system silences no other.
#pragma once

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/object.h"

namespace Velmora {

/// Names one added handler, for `Remove`.
enum class Subscription : uint64_t { None };

/// The part of a signal that does not depend on its signature.
class SignalBase {
public:
    SignalBase();
    SignalBase(const SignalBase&);
    SignalBase& operator=(const SignalBase&);
    ~SignalBase();

    void Remove(Subscription subscription);
    void RemoveAll(const Object* owner);
    void Clear();
    /// True when a raise would call something.
    explicit operator bool() const;
    /// The name that the log gives the signal when a handler throws. It must outlive the signal.
    void SetName(const char* signalName) { name = signalName; }
    const char* Name() const { return name; }

protected:
    struct MethodKey {
        unsigned char bytes[2 * sizeof(void*)] = {};
    };
    struct Handler {
        std::shared_ptr<void> callable;
        void (*invoke)();
        AnyRef owner;
        MethodKey method;
        Subscription id;

        bool IsLive() const { return !owner.WasSet() || owner.GetObject(); }
    };
    using Handlers = std::shared_ptr<const std::vector<Handler>>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key;
        std::memcpy(key.bytes, &method, sizeof method);
        return key;
    }

    Subscription Append(const Object* owner, void* callable, void (*release)(void*), void (*invoke)(),
                        MethodKey method);
    void RemoveLast(const Object* owner, MethodKey method);
    /// Logs the exception being handled, the first time that this signal meets its kind.
    void ReportFault() const noexcept;

    Handlers handlers;
    const char* name = nullptr;
    /// The kinds of fault that have been logged, made at the first.
    struct SeenFaults;
    mutable std::shared_ptr<SeenFaults> seenFaults;
};

template <class Signature>
class Signal;

template <class Result, class... Arguments>
class Signal<Result(Arguments...)> : public SignalBase {
public:
    /// A handler that stays until it is removed.
    template <class Callable>
    Subscription Add(Callable callable) {
        return Store(nullptr, std::move(callable), {});
    }

    /// A method of `owner`, or any callable, that ends when `owner` does.
    template <class Owner, class Callable>
    Subscription Add(Owner* owner, Callable callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            auto call = [owner, callable](Arguments... arguments) -> decltype(auto) {
                return (owner->*callable)(std::forward<Arguments>(arguments)...);
            };
            return Store(owner, call, KeyOf(callable));
        } else {
            return Store(owner, std::move(callable), {});
        }
    }

    /// Replaces all handlers with this one.
    template <class... Target>
    Subscription Set(Target... target) {
        Clear();
        return Add(std::move(target)...);
    }

    using SignalBase::Remove;
    /// Takes out the last occurrence of a method.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveLast(owner, KeyOf(method));
    }

    /// Raises the signal. With no handler an action does nothing and a query answers with an empty value. A query
    /// answers with the last handler that did not throw.
    Result operator()(Arguments... arguments) const {
        const Handlers running = handlers;
        if constexpr (std::is_void_v<Result>) {
            if (!running) return;
            for (const Handler& handler : *running) {
                if (!handler.IsLive()) continue;
                try {
                    reinterpret_cast<Invoke>(handler.invoke)(handler.callable.get(), arguments...);
                } catch (...) {
                    ReportFault();
                }
            }
        } else {
            Result answer{};
            if (!running) return answer;
            for (const Handler& handler : *running) {
                if (!handler.IsLive()) continue;
                try {
                    answer = reinterpret_cast<Invoke>(handler.invoke)(handler.callable.get(), arguments...);
                } catch (...) {
                    ReportFault();
                }
            }
            return answer;
        }
    }

private:
    using Invoke = Result (*)(void*, Arguments...);

    template <class Callable>
    Subscription Store(const Object* owner, Callable callable, MethodKey method) {
        const Invoke invoke = [](void* stored, Arguments... arguments) -> Result {
            return static_cast<Result>((*static_cast<Callable*>(stored))(std::forward<Arguments>(arguments)...));
        };
        const auto release = [](void* stored) { delete static_cast<Callable*>(stored); };
        return Append(owner, new Callable(std::move(callable)), release, reinterpret_cast<void (*)()>(invoke), method);
    }
};

}  // namespace Velmora
