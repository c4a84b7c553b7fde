#include "base/signal.h"

#include <gtest/gtest.h>

#include "base/log.h"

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
    const Listener second;
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_THROW(handle->Hear('a'), TracedError);
}

TEST(Signal, ARaiseSeesTheListItBeganWith) {
    Signal<void(int)> signal;
    std::string calls;
    Subscription first{}, second{};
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
    EXPECT_FALSE(signal);
    signal('c');
}

}  // namespace
}  // namespace Velmora
