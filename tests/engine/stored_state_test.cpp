#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <numeric>
#include <thread>

#include "base/task.h"
#include "engine/platform/background_work.h"
#include "engine/platform/preferences.h"
#include "support/test_store.h"

namespace Velmora {
namespace {

TEST(Preferences, ReachTheDiskWhenSetAndSurviveAFailedWrite) {
    TestStore game;
    Preferences::SetInt("count", -3);
    Preferences::SetString("text", "{\"a\":1}");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    game.files.Inject(MemoryFileSystem::Fault::FullDisk);
    Preferences::SetInt("count", 8);
    EXPECT_EQ(Preferences::GetInt("count"), 8);
    EXPECT_EQ(game.log.TakeErrors().size(), 1u);

    game.Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetString("text"), "{\"a\":1}");
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, ADamagedFileCountsAsEmpty) {
    for (const char* text : {"", "{\"count\":", "[1]", "{\"count\":{}}"}) {
        TestStore game;
        game.files.Put(game.data + "/Preferences.json", text);
        EXPECT_FALSE(Preferences::HasKey("count")) << text;
    }
}

TEST(BackgroundWork, KeepsOrderWithinALaneAndDeliversInAFrameWhileAnotherLaneIsStuck) {
    std::promise<void> server;
    std::string done;
    std::string told;
    TestEngine engine;
    BackgroundWork& work = Engine::Get<BackgroundWork>();
    work.Run(WorkLane::Network, [&] { server.get_future().wait(); });
    for (const char job : {'a', 'b', 'c'}) {
        const auto run = [&done, job] {
            done += job;
            if (job == 'b') throw std::runtime_error("broken");
        };
        work.Run(WorkLane::Files, run, [&told, job] { told += job; });
    }
    work.WaitUntilIdle(WorkLane::Files);
    EXPECT_EQ(done, "abc");
    EXPECT_EQ(told, "");
    engine.RunFrames();
    EXPECT_EQ(told, "abc");
    EXPECT_THAT(engine.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
    server.set_value();
}

/// Gives a job at the start of the next frame, as a task that goes on then may, and waits until it is done, as a quick
/// lane may have it done before the frame's results arrive.
Task<> GiveAJobAtTheStartOfTheNextFrame(std::string* told) {
    co_await NextFrame();
    BackgroundWork& work = Engine::Get<BackgroundWork>();
    work.Run(WorkLane::Files, [] {}, [told] { *told += "done"; });
    work.WaitUntilIdle(WorkLane::Files);
}

// Whether a job given early in a frame is told of in that frame must not hang on how quick the lane's thread is, or a
// host that waits for the work before each frame would not play the same on a busy machine.
TEST(BackgroundWork, TellsOfAJobGivenInAFrameInTheNextEvenWhenItIsDoneAtOnce) {
    TestEngine engine;
    std::string told;
    const Task<> giving = GiveAJobAtTheStartOfTheNextFrame(&told);
    engine.RunFrames();
    ASSERT_TRUE(giving.IsDone());
    EXPECT_EQ(told, "");
    engine.RunFrames();
    EXPECT_EQ(told, "done");
}

// A wait takes the jobs that the lane's thread has not begun, and both must never run two at once or out of turn.
TEST(BackgroundWork, RunsOneJobOfALaneAtATimeInOrderWhicheverThreadTakesIt) {
    TestEngine engine;
    BackgroundWork& work = Engine::Get<BackgroundWork>();
    constexpr int jobs = 3000;
    std::atomic<int> running = 0, overlaps = 0;
    std::vector<int> order;
    for (int job = 0; job < jobs; ++job) {
        work.Run(WorkLane::Files, [&, job] {
            overlaps += running++ > 0;
            // Some take long enough for the lane's thread to wake and reach for the next one.
            if (job % 5 == 0) std::this_thread::sleep_for(std::chrono::microseconds(30));
            order.push_back(job);
            --running;
        });
        if (job % 3 == 0) work.WaitUntilIdle(WorkLane::Files);
    }
    work.WaitUntilIdle(WorkLane::Files);
    EXPECT_EQ(overlaps, 0);
    std::vector<int> given(jobs);
    std::iota(given.begin(), given.end(), 0);
    EXPECT_EQ(order, given);
}

}  // namespace
}  // namespace Velmora
