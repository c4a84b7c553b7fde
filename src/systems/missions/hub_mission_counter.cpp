/*
 * Links a counter to the hub: its handler reports an increment, which goes out as a signal with
 * the counter's own mission, and `MissionCountSystem` adds it to the record that `Progress` reads
 * back.
 */
#include "systems/missions/hub_mission_counter.h"

#include "model/missions/mission_definition.h"
#include "systems/missions/mission_count_system.h"

namespace Velmora {

void AHubMissionCounter::DeleteCountEvent() {
    if (listenedMember) listenedMember->RemoveAll(this);
    listenedMember = nullptr;
}

MissionCountSystem& AHubMissionCounter::Runner() const { return *system.As<MissionCountSystem>(); }

GameEvent& AHubMissionCounter::Hub() const { return *Runner().gameEvent; }

GameStat& AHubMissionCounter::Stat() const { return *Runner().gameStat; }

int AHubMissionCounter::Progress() const {
    const auto progress = Runner().FindProgress(targetDefinition->id);
    return progress ? progress->progressCount : 0;
}

void AHubMissionCounter::Report(int increment) const { Hub().onMissionProgressed(targetDefinition, increment); }

// A head start of 12 towards a goal of 5 reports 5; zero or less reports nothing.
void AHubMissionCounter::ReportHeadStart(int amount) const {
    const int capped = std::min(amount, targetDefinition->goalCount);
    if (capped > 0) Report(capped);
}

}  // namespace Velmora
