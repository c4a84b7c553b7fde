/*
 * Checks Ref, a handle that turns null when its target is destroyed, and Signal, a list of
 * handlers that may change while it is being raised. Handlers record what they do in strings or
 * counters, so the expected text gives both the calls and their order. LogWatch collects the
 * errors that a signal reports in place of letting a handler's exception reach the caller.
 */
#include "base/signal.h"

#include <gmock/gmock.h>

#include "base/log.h"
#include "support/log_watch.h"

namespace Velmora {
namespace {

struct Listener : Object {
    std::string heard;
    void Hear(char letter) { heard += letter; }
};

TEST(Ref, ReadsAsNullOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> handle = first.get();
    first.reset();
    // This object may take the slot that the first one left, and the handle must not start
    // pointing at it.
    const Listener second;
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_THROW(handle->Hear('a'), TracedError);
}

TEST(Signal, ARaiseSeesTheListItBeganWith) {
    Signal<void(int)> signal;
    std::string calls;
    Subscription first{}, second{};
    // The outer raise keeps its list of first and second. The first handler removes both, adds c
    // and writes a; the nested raise then sees the new list and writes c; back in the outer raise
    // the removed second handler still writes b, giving acb.
    first = signal.Add([&](int depth) {
        signal.Remove(first);
        signal.Remove(second);
        signal.Add([&](int) { calls += "c"; });
        calls += "a";
        if (depth == 0) signal(1);
    });
    second = signal.Add([&](int) { calls += "b"; });
    signal(0);
    EXPECT_EQ(calls, "acb");
}

TEST(Signal, AQueryRunsEveryHandlerAndAnswersWithTheLast) {
    Signal<int()> query;
    EXPECT_EQ(query(), 0);
    int calls = 0;
    query.Add([&] { return ++calls * 10; });
    query.Add([&] { return ++calls; });
    // The handlers return 10 and then 2, so the last answer wins, not the largest.
    EXPECT_EQ(query(), 2);
}

TEST(Signal, AMethodIsRemovedOneOccurrenceAtATimeAndEndsWithItsOwner) {
    Signal<void(char)> signal;
    auto listener = std::make_unique<Listener>();
    signal.Add(listener.get(), &Listener::Hear);
    signal.Add(listener.get(), &Listener::Hear);
    signal('a');
    signal.Remove(listener.get(), &Listener::Hear);
    signal('b');
    EXPECT_EQ(listener->heard, "aab");
    listener.reset();
    // With its owner gone the remaining subscription no longer counts, and the signal tests as
    // empty.
    EXPECT_FALSE(signal);
    signal('c');
}

TEST(Signal, AThrowingHandlerIsLoggedOncePerKindAndTheOthersStillRun) {
    LogWatch log;
    Signal<void(int)> action;
    action.SetName("onDig");
    std::string calls;
    action.Add([&](int) { calls += "a"; });
    action.Add([&](int depth) {
        if (depth < 0) throw std::logic_error("shallow");
        throw TracedError("deep");
    });
    action.Add([&](int) { calls += "c"; });
    for (const int depth : {1, 1, -1, 1}) action(depth);
    EXPECT_EQ(calls, "acacacac");
    // Deep is thrown by three of the four raises but logged once, in order of first appearance.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("A handler of onDig: deep", "A handler of onDig: shallow"));

    Signal<int()> query;
    query.Add([] { return 1; });
    query.Add([]() -> int { throw 7; });
    // A handler that throws gives no answer, so the earlier 1 stands.
    EXPECT_EQ(query(), 1) << "the last handler that answered";
    query.Add([] { return 3; });
    EXPECT_EQ(query(), 3);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("A handler of a signal threw something that is no std::exception"));
}

}  // namespace
}  // namespace Velmora
