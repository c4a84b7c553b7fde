// The checks behind `CampaignRules`, by subject.
#pragma once

#include "app/rules/campaign_rules.h"
#include "app/rules/findings.h"

namespace Velmora {

struct FloorDefinition;
struct FloorGrid;

/// The camp, the gate, the finds and enough coal can be reached, given time to dig and to repair.
void CheckFloorLayout(const FloorDefinition& floor, const CampaignRules& rules, const Findings& findings);
/// Each minecart route is one line from its start to its goal. The grid must have its settings.
void CheckRoutes(const FloorGrid& grid, const Findings& findings);
/// Every quest and mission can be finished, and has a save key of its own.
void CheckQuestsAndMissions(const CampaignRules& rules, const Findings& findings);

}  // namespace Velmora
