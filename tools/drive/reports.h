// The answers of the commands that only look at the game.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Velmora {

class DrivenGame;
struct FrameStats;

using Answer = nlohmann::ordered_json;

void ReportState(const DrivenGame& game, Answer& answer);
void ReportScreen(const DrivenGame& game, Answer& answer);
void ReportFound(const DrivenGame& game, const std::string& recordName, Answer& answer);
void ReportStats(const FrameStats& stats, Answer& answer);

}  // namespace Velmora
