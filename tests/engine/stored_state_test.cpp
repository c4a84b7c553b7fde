#include <gmock/gmock.h>

#include <future>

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

}  // namespace
}  // namespace Velmora
