// The remote values, as they reach the running game.
#include "fuzz/running_game.h"

namespace Velmora {

// Swaps the remote values file under one running game, which meets it when the focus comes back.
// The seeds mix ordinary numbers, zeros, very large values and words for switches.
std::vector<std::string> Fuzz::Seeds() {
    return {
        R"({"Interstitial":"180","Inst_InitialPlayInterval":"0.5","Inst_playInterval":"3e38","Inst_StartQuest":"2147483647"})",
        R"({"Interstitial":"0","Inst_playInterval":"0","Inst_StartQuest":"0","Inst_TimeForce":"TRUE","Inst_AddMiner":"no"})"};
}

void Fuzz::Check(const std::string& input) {
    RunningGame& running = RunningGame::Instance();
    running.files.Put(dataFolder + "/remote-config.json", input);
    running.LeaveAndReturn();
}

}  // namespace Velmora
