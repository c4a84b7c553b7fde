/*
 * Gets a test past an ad the way a player would, by waiting for text or a button on screen and
 * pressing it, and reads back what the offline providers logged. A wait that runs out throws
 * `DriveError`, so the test stops there. The log is read from the data folder of the engine that
 * is current.
 */
#include "support/services.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/background_work.h"
#include "engine/platform/file_system.h"
#include "services/local/service_log.h"
#include "support/playtest.h"

namespace Velmora {

bool IsAdShowing(const Playtest& game) { return game.HasButton("CloseAd"); }

void WatchAd(Playtest& game) {
    if (!game.RunUntil([&] { return game.Shows("Reward earned!"); }, 5))
        throw DriveError("No rewarded ad ran to its end");
    CloseAd(game);
}

void CloseAd(Playtest& game) {
    if (!game.RunUntil([&] { return IsAdShowing(game); }, 2)) throw DriveError("No ad is showing");
    game.Press("CloseAd");
    // The provider tells of the close, and then loads the next ad.
    game.RunFrames(3);
}

std::vector<ServiceCall> ServiceCalls(const std::string& service, const std::string& event) {
    // Log lines may still be queued on the files lane; reading before it is idle could miss the
    // latest calls.
    Engine::Get<BackgroundWork>().WaitUntilIdle(WorkLane::Files);
    const Host& host = Engine::Current().GetHost();
    const std::string path = host.dataFolder + "/" + ServiceLog::fileName;
    // With no log file yet the stream is empty, so the loop does not run and the result is an
    // empty list.
    std::istringstream lines(host.files->FileExists(path) ? host.files->Read(path) : "");

    std::vector<ServiceCall> calls;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json json = nlohmann::json::parse(line);
        ServiceCall call{json.at("service"), json.at("event"), json.at("values")};
        if (call.service == service && (event.empty() || call.event == event)) calls.push_back(std::move(call));
    }
    return calls;
}

}  // namespace Velmora
