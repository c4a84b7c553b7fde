/*
 * Checks how far Routine and Task coroutines run and when they stop, moving a Routine with Step
 * and a Task with TaskScheduler::RunFrame. The coroutines are methods of Writer that append to a
 * string the test owns, so the text records their progress and outlives the Writer.
 */
#include <gmock/gmock.h>

#include "base/routine.h"
#include "base/task.h"
#include "support/log_watch.h"

namespace Velmora {
namespace {

struct Writer : Object {
    std::string* text;
    explicit Writer(std::string* text) : text(text) {}

    Routine InnerIE() {
        *text += "b";
        co_await WaitSeconds(100);
        *text += "c";
    }
    Routine OuterIE() {
        *text += "a";
        co_await InnerIE();
        *text += "d";
    }
    Task<int> CountAsync(bool fails) {
        co_await WaitRealSeconds(1);
        if (fails) throw std::runtime_error("lost count");
        co_return 7;
    }
    Task<> WriteAsync(bool fails) { *text += std::to_string(co_await CountAsync(fails)); }
};

TEST(Routine, DrivesAnInnerOneAndGoesOnInTheStepInWhichThatEnds) {
    std::string text;
    Writer writer(&text);
    Routine routine = writer.OuterIE();
    EXPECT_EQ(text, "");
    EXPECT_TRUE(routine.Step());
    EXPECT_EQ(text, "ab");
    // Step goes past the 100-second wait though no time has passed, and also finishes the outer
    // routine.
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(text, "abcd");
}

TEST(Coroutines, NeverResumeAfterTheirOwnerIsGone) {
    std::string text;
    auto writer = std::make_unique<Writer>(&text);
    Routine routine = writer->OuterIE();
    routine.Step();
    writer->WriteAsync(false);
    writer.reset();
    EXPECT_FALSE(routine.Step());
    // Two seconds would complete the one-second wait, so the missing 7 shows that the task ended
    // with its owner.
    TaskScheduler::RunFrame(2, 2);
    EXPECT_EQ(text, "ab");
}

TEST(Task, AChainEndsInOneFrameAndAFailureNobodyAwaitedIsLoggedOnce) {
    LogWatch log;
    std::string text;
    Writer writer(&text);
    writer.WriteAsync(false);
    writer.WriteAsync(true);
    TaskScheduler::RunFrame(0, 0.6f);
    EXPECT_EQ(text, "");
    // Real time reaches 1.2 seconds here, past the one-second wait, while the first argument stays
    // 0.
    TaskScheduler::RunFrame(0, 0.6f);
    EXPECT_EQ(text, "7");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("lost count"));
}

}  // namespace
}  // namespace Velmora
