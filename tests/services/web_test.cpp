/*
 * Runs the engine's web requests and sheet loading against small servers on this machine, so that
 * what was asked and what came back can both be checked. A server is made before the engine,
 * because its address goes into the engine's settings or the request. Requests are then carried
 * out in the background, and their results reach the game only when frames run. So the tests first
 * wait for the background work and then step frames.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/input/input.h"
#include "engine/platform/background_work.h"
#include "engine/platform/http_request.h"
#include "services/web/online_sheet_reader.h"
#include "services/web/spread_sheet_utility.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using namespace testing;
using namespace std::chrono_literals;

struct WebEngine : TestEngine {
    // The address is pasted into the JSON as it is, so it must hold no quote or backslash. The
    // callback registers the type that the JSON names.
    explicit WebEngine(const std::string& baseAddress = "")
        : TestEngine(
              R"({"SpreadSheetSettings": {"type": "SpreadSheetSettings", "baseAddress": ")" + baseAddress + "\"}}",
              [](TypeRegistry& registry) { registry.Add<SpreadSheetSettings>(); }) {}

    void FinishRequests() {
        // Waiting comes first, as the two frames could otherwise pass before there is a result to
        // deliver.
        Engine::Get<BackgroundWork>().WaitUntilIdle();
        // One frame delivers the result, and the next resumes whoever awaits it.
        RunFrames(2);
    }
};

TEST(Http, FollowsARedirectAndAnswersInALaterFrame) {
    LoopbackServer target("moved here");
    LoopbackServer first("", 307, "Location: " + target.Address() + "/new\r\n");
    WebEngine game;
    const HttpRequest request(first.Address() + "/old");
    // The work is over after this, but no frame has run, so the request must still count as
    // pending.
    Engine::Get<BackgroundWork>().WaitUntilIdle();
    EXPECT_FALSE(request.IsDone());
    game.RunFrames();
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Text(), "moved here");
}

TEST(Http, FailsWithoutAText) {
    LoopbackServer missing("not this", 404), silent("", LoopbackServer::silent);
    // A redirect must not lead from the web to a file on this machine.
    LoopbackServer toFile("", 302, "Location: file:///etc/hostname\r\n");
    // The temporary server is gone at the end of this statement, so nothing listens on its port
    // any more.
    const std::string closed = LoopbackServer().Address();
    const std::string notSecure = "https" + missing.Address().substr(4);
    WebEngine game;
    for (const std::string& url : {missing.Address(), silent.Address(), toFile.Address(), closed, notSecure,
                                   std::string("file:///etc/hostname"), std::string("/no/host")}) {
        // The silent server never answers, so that case ends only when the request itself gives
        // up.
        const HttpRequest request(url, {}, 0.3f);
        game.FinishRequests();
        EXPECT_FALSE(request.IsSucceeded()) << url;
        EXPECT_EQ(request.Text(), "") << url;
    }
}

TEST(Http, SendsNothingWhileOffline) {
    LoopbackServer server;
    WebEngine game;
    InputFeed::SetReachability(NetworkReachability::NotReachable);
    const HttpRequest request(server.Address());
    game.FinishRequests();
    EXPECT_FALSE(request.IsSucceeded());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST(Http, ASilentServerDoesNotHoldUpTheEndOfTheRun) {
    LoopbackServer server("", LoopbackServer::silent);
    const auto start = std::chrono::steady_clock::now();
    {
        WebEngine game(server.Address());
        SpreadSheetUtility::LoadCSVDatasAsync("book", "page");
        // Waits until the server has read the request, so that the engine is torn down with a
        // download truly under way. This takes at most 5 s of the 8 s allowed below.
        while (server.Requests().empty() && std::chrono::steady_clock::now() - start < 5s)
            std::this_thread::sleep_for(1ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
}

TEST(SpreadSheet, DownloadsRowsWithoutTheirQuotes) {
    // The first row holds a comma inside quotes and doubled quotes. The second has an empty field,
    // and quotes inside a field that does not start with one, which must stay.
    LoopbackServer server("\"a,b\",\"say \"\"hi\"\"\"\nx,,a \"b\"");
    WebEngine game(server.Address());
    const auto rows = SpreadSheetUtility::LoadCSVDatasAsync("book", "Drop rates");
    game.FinishRequests();
    ASSERT_TRUE(rows.IsDone());
    EXPECT_EQ(rows.Result(), (CSVRows{{"a,b", "say hi"}, {"x", "", "a \"b\""}}));
    EXPECT_EQ(server.Requests().at(0).line, "GET /spreadsheets/d/book/gviz/tq?tqx=out:csv&sheet=Drop%20rates HTTP/1.1");
}

TEST(SpreadSheet, AFailureIsLoggedAndGivesNothing) {
    LoopbackServer server("a,b", 500);
    // The empty address stands for a request that has no server to go to at all.
    for (const std::string& address : {server.Address(), std::string()}) {
        WebEngine game(address);
        const auto rows = SpreadSheetUtility::LoadCSVDatasAsync("book", "page");
        game.FinishRequests();
        ASSERT_TRUE(rows.IsDone());
        EXPECT_FALSE(rows.Result());
        EXPECT_THAT(game.log.TakeErrors(), SizeIs(1));
    }
}

TEST(OnlineSheetReader, MakesTheExportAddress) {
    WebEngine game("http://127.0.0.1");
    // The number after "gid=" is carried over and defaults to 0. With nothing after "book", the
    // expected id is empty.
    for (const auto& [shown, path] : {std::pair{"x/d/book/edit#gid=42", "book/export?format=csv&id=book&gid=42"},
                                      {"x/d/book/edit", "book/export?format=csv&id=book&gid=0"},
                                      {"x/d/book", "/export?format=csv&id=&gid=0"}})
        EXPECT_EQ(OnlineSheetReader::ToCSVURL(shown), std::string("http://127.0.0.1/spreadsheets/d/") + path);
}

TEST(OnlineSheetReader, HandsOverTheSheetOrReportsTheFailure) {
    using Cells = decltype(OnlineSheetReader::FlatSheet::Cells);
    for (const int status : {200, 404}) {
        LoopbackServer server("name,price\r\n coal , 3\r\n", status);
        WebEngine game(server.Address());
        Cells cells;
        int failures = 0;
        Routine download = OnlineSheetReader::DownloadCSV(
            "x/d/book/edit", [&](const auto& sheet) { cells = OnlineSheetReader::FlatSheet(sheet).Cells; },
            [&] { ++failures; });
        // The first step starts the download and leaves the routine waiting. The second, after the
        // frames, calls one of the two callbacks and ends it.
        EXPECT_TRUE(download.Step());
        game.FinishRequests();
        EXPECT_FALSE(download.Step());

        // Keys are column, then row, counted below the header line. Cells lose their outer spaces,
        // and the line end after the last row yields one empty cell at {0, 1}.
        EXPECT_EQ(cells, (status == 200 ? Cells{{{0, 0}, "coal"}, {{1, 0}, "3"}, {{0, 1}, ""}} : Cells{}));
        EXPECT_EQ(failures, status == 200 ? 0 : 1);
        EXPECT_THAT(game.log.TakeErrors(), SizeIs(failures));
    }
}

}  // namespace
}  // namespace Velmora
