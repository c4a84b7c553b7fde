// Awaited set-up work: a coroutine that starts at once and is resumed by the frame loop, on the main thread. A task
// goes on when nobody holds it, and a failure that nobody awaited is logged.
#pragma once

#include <optional>

#include "base/coroutine.h"

namespace Velmora {

namespace TaskScheduler {
/// Resumes every task whose wait is over, and then those that were waiting for them.
void RunFrame(float deltaTime, float unscaledDeltaTime);
/// Drops all waiting tasks, at the end of a run.
void Clear();
}  // namespace TaskScheduler

struct TaskState : CoroutineState {
    using CoroutineState::CoroutineState;
    ~TaskState();

    std::suspend_never initial_suspend() noexcept { return {}; }
    void Suspend(Wait next);
    void RethrowFailure();

    bool isFailureSeen = false;
};

template <class T>
struct TaskResult : TaskState {
    using TaskState::TaskState;
    void return_value(T value) { result = std::move(value); }
    std::optional<T> result;
};

template <>
struct TaskResult<void> : TaskState {
    using TaskState::TaskState;
    void return_void() {}
};

template <class T = void>
class Task {
public:
    struct promise_type : TaskResult<T> {
        promise_type() = default;
        template <class... Arguments>
        explicit promise_type(Arguments&... arguments) : TaskResult<T>(arguments...) {}

        Task get_return_object() {
            this->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            Task task;
            task.holder = CoroutineHolder(this);
            return task;
        }
    };

    /// An empty task counts as done.
    bool IsDone() const { return !holder.Get() || holder.Get()->frame.done(); }
    /// The result of a task that is done; throws its failure.
    T Result() const {
        auto* state = static_cast<promise_type*>(holder.Get());
        if (state) state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return state ? state->result.value() : T{};
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        waiting.promise().Suspend(WaitUntil([task = *this] { return task.IsDone(); }));
    }
    T await_resume() const { return Result(); }

private:
    CoroutineHolder holder;
};

}  // namespace Velmora
