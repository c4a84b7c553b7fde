// What routines and tasks share: the things they can wait for, and counted ownership of a coroutine's frame.
// Take parameters by value and never write a capturing lambda coroutine: both dangle. A coroutine that is a method of
// an `Object` is never resumed after that object is gone.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "base/object.h"

namespace Velmora {

/// Something to `co_await`. Every wait lasts at least until the next frame, but for a condition that already holds.
struct Wait {
    float seconds = 0;
    bool isUnscaled = false;
    std::function<bool()> condition;

    /// Counts one frame and tells whether the wait is over.
    bool Advance(float deltaTime, float unscaledDeltaTime);

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        waiting.promise().Suspend(std::move(*this));
    }
    void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait WaitSeconds(float seconds) { return {seconds, false, {}}; }
/// Goes on at time scale 0.
inline Wait WaitRealSeconds(float seconds) { return {seconds, true, {}}; }
inline Wait WaitUntil(std::function<bool()> condition) { return {0, false, std::move(condition)}; }

struct CoroutineState {
    CoroutineState() = default;
    /// For a method, the compiler passes the object first.
    template <class First, class... Rest>
    explicit CoroutineState(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Object*>) owner = static_cast<const Object&>(first).Handle();
    }

    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
    bool HasLostOwner() const { return owner.WasSet() && !owner.GetObject(); }

    std::coroutine_handle<> frame;
    int holders = 0;
    AnyRef owner;
    Wait wait;
    std::exception_ptr failure;
};

/// Keeps a coroutine's frame for as long as any copy exists.
class CoroutineHolder {
public:
    CoroutineHolder() = default;
    explicit CoroutineHolder(CoroutineState* state);
    CoroutineHolder(const CoroutineHolder& other) : CoroutineHolder(other.state) {}
    CoroutineHolder(CoroutineHolder&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    CoroutineHolder& operator=(CoroutineHolder other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~CoroutineHolder();

    CoroutineState* Get() const { return state; }

private:
    CoroutineState* state = nullptr;
};

}  // namespace Velmora
