// A timed sequence: a coroutine that does nothing until someone steps it. Awaiting another routine drives that one
// inside this one's steps, and goes on in the same step in which it ends. Copies share the one running sequence.
#pragma once

#include "base/coroutine.h"

namespace Velmora {

class Routine {
public:
    struct promise_type;

    Routine() = default;

    /// Runs to the next wait, whatever the last one was, and tells whether more remains. A failure inside is thrown
    /// here and ends the routine.
    bool Step();
    /// Ends the routine for good. A step that is running finishes first.
    void Stop();
    /// False for an empty routine and for one that has ended or was stopped.
    bool IsRunning() const;
    /// What the last step stopped at, for a runner that honours waits.
    Wait& CurrentWait();
    explicit operator bool() const { return holder.Get() != nullptr; }

    /// Says that a runner steps this routine, so that awaiting it only waits for its end.
    void MarkAsRun();

    bool await_ready() { return !StepAsInner(); }
    void await_suspend(std::coroutine_handle<promise_type> outer);
    void await_resume() const {}

private:
    bool StepAsInner();
    promise_type& State() const;

    CoroutineHolder holder;
};

struct Routine::promise_type : CoroutineState {
    promise_type() = default;
    template <class... Arguments>
    explicit promise_type(Arguments&... arguments) : CoroutineState(arguments...) {}

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    void return_void() {}
    void Suspend(Wait next) { wait = std::move(next); }

    Routine inner;
    bool isStopped = false;
    bool isStepping = false;
    bool hasRunner = false;

private:
    friend Routine;
    bool Advance();
};

}  // namespace Velmora
