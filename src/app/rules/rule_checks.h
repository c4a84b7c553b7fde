// The checks behind `CampaignRules`, by subject.
#pragma once

#include "app/rules/campaign_rules.h"
#include "app/rules/findings.h"

namespace Velmora {

class ShopPanel;
struct FloorDefinition;
struct FloorGrid;

/// Saving, the utilities and their order, reminders and pooled templates.
void CheckSettings(const CampaignRules& rules, const Findings& findings);
/// The game scene's camera, fade layer, entities, canvas roots and shop.
void CheckScene(Ref<SceneObject> scene, const ResourcesData& data, const Findings& findings);
/// Each card gives what it prints.
void CheckShop(const ShopPanel& shop, const ResourcesData& data, const Findings& findings);

// The records, tags and colliders of a template.
void CheckPlayer(Ref<SceneObject> player, const ResourcesData& data, const Findings& findings);
void CheckMiner(Ref<SceneObject> miner, const Findings& findings);
/// The template must have a `NaturalResourceComponent`.
void CheckStone(Ref<SceneObject> stone, const Findings& findings);

/// The camp, the gate, the finds and enough coal can be reached, given time to dig and to repair.
void CheckFloorLayout(const FloorDefinition& floor, const CampaignRules& rules, const Findings& findings);
/// Each minecart route is one line from its start to its goal. The grid must have its settings.
void CheckRoutes(const FloorGrid& grid, const Findings& findings);
/// Every quest and mission can be finished, and has a save key of its own.
void CheckQuestsAndMissions(const CampaignRules& rules, const Findings& findings);

}  // namespace Velmora
