/*
 * A step goes down the chain of `inner` handles first, and a frame resumes only when its inner
 * routine has no more to do. Stopping just sets a flag in the shared state, which every copy of
 * the handle reads.
 */
#include "base/routine.h"

namespace Velmora {

Routine Routine::promise_type::get_return_object() {
    frame = std::coroutine_handle<promise_type>::from_promise(*this);
    Routine routine;
    routine.holder = CoroutineHolder(this);
    return routine;
}

bool Routine::promise_type::Advance() {
    if (inner.StepAsInner()) return true;
    inner = {};
    if (isStopped || HasLostOwner()) return false;
    wait = {};
    frame.resume();
    // Emptied before the throw, so that one failure is thrown once.
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
    return !frame.done();
}

Routine::promise_type& Routine::State() const { return static_cast<promise_type&>(*holder.Get()); }

bool Routine::IsRunning() const {
    // `done()` may only be asked of a suspended frame, so a routine in mid-step counts as running
    // without it.
    return holder.Get() && !State().isStopped && !State().HasLostOwner() &&
           (State().isStepping || !State().frame.done());
}

bool Routine::Step() {
    if (!IsRunning()) return false;
    // The step may overwrite or destroy the handle that it was called on.
    const Routine self = *this;
    promise_type& state = self.State();
    // A step asked for from inside the routine's own step ends here, since resuming a running
    // coroutine is undefined.
    if (state.isStepping) return true;
    state.isStepping = true;
    try {
        if (!state.Advance()) state.isStopped = true;
    } catch (...) {
        state.isStopped = true;
        state.isStepping = false;
        throw;
    }
    state.isStepping = false;
    return self.IsRunning();
}

bool Routine::StepAsInner() { return IsRunning() && (State().hasRunner || Step()); }

void Routine::Stop() {
    if (holder.Get()) State().isStopped = true;
}

void Routine::MarkAsRun() {
    if (holder.Get()) State().hasRunner = true;
}

Wait& Routine::CurrentWait() {
    Routine& inner = State().inner;
    return inner && !inner.State().hasRunner ? inner.CurrentWait() : State().wait;
}

void Routine::await_suspend(std::coroutine_handle<promise_type> outer) { outer.promise().inner = *this; }

}  // namespace Velmora
