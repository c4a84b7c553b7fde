/*
 * Holds the suspended coroutines and resumes them from the frame loop. Suspend stores a wait and
 * queues its task; RunFrame advances the waits once with the frame's times, then repeats passes
 * without time until none resumes a task, so chains of awaiting tasks can finish in one frame.
 */
#include "base/task.h"

#include <vector>

#include "base/log.h"

namespace Velmora {
namespace {

std::vector<CoroutineHolder> waiting;

/// Tells whether any task was resumed. Tasks that begin to wait during the pass are left for the next.
template <class IsOver>
bool ResumeWhere(IsOver isOver) {
    bool hasResumed = false;
    for (size_t index = 0, count = waiting.size(); index < count && index < waiting.size(); ++index) {
        // Copied, as a resumed task may call Suspend and reallocate the vector.
        const CoroutineHolder task = waiting[index];
        CoroutineState& state = *task.Get();
        // A task that lost its owner keeps these values: dropped, never resumed.
        bool isDropped = true;
        bool isReady = false;
        if (!state.HasLostOwner()) Log::Guard([&] { isDropped = isReady = isOver(state.wait); });
        if (!isDropped) continue;
        // Emptied rather than erased, so that indexes hold during the pass.
        waiting[index] = {};
        state.wait = {};
        if (isReady) state.frame.resume();
        hasResumed |= isReady;
    }
    std::erase_if(waiting, [](const CoroutineHolder& task) { return !task.Get(); });
    return hasResumed;
}

}  // namespace

void TaskScheduler::RunFrame(float deltaTime, float unscaledDeltaTime) {
    bool hasResumed = ResumeWhere([&](Wait& wait) { return wait.Advance(deltaTime, unscaledDeltaTime); });
    while (hasResumed) hasResumed = ResumeWhere([](Wait& wait) { return wait.await_ready(); });
}

// Loops because destroying tasks may queue others.
void TaskScheduler::Clear() {
    while (!waiting.empty()) std::exchange(waiting, {});
}

TaskState::~TaskState() {
    if (failure && !isFailureSeen) Log::Exception(failure);
}

void TaskState::Suspend(Wait next) {
    wait = std::move(next);
    waiting.emplace_back(this);
}

void TaskState::RethrowFailure() {
    isFailureSeen = true;
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Velmora
