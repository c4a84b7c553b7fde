// The checks behind `CampaignRules`, by subject.
#pragma once

#include "app/rules/campaign_rules.h"
#include "app/rules/findings.h"

namespace Velmora {

class Content;
class ShopPanel;
struct FloorDefinition;
struct FloorGrid;
struct FloorGridSettings;
struct FloorGroup;
struct UpgradeType;

/// Every sound and animation clip that content names is referred to, and so can be played. Only content whose
/// `CampaignRules` have floor groups is held to this.
void CheckClipsInUse(const Content& content, const Findings& findings);
/// Saving, the utilities and their order, reminders and pooled templates.
void CheckSettings(const CampaignRules& rules, const Findings& findings);
/// The game scene's camera, fade layer, entities, canvas roots and shop.
void CheckScene(Ref<SceneObject> scene, const ResourcesData& data, const Findings& findings);
/// The panels start unseen, what lies over the world lets touches through, the upgrade rows can be brought forward and
/// the guide arrow stretches from its pivot.
void CheckInterface(Ref<SceneObject> scene, const ResourcesData& data, const Findings& findings);
/// Every panel below the root that is shown by its animator starts unseen, and has the time to play its hide clip.
void CheckPanels(Ref<SceneObject> root, const Findings& findings);
/// Each card gives what it prints.
void CheckShop(const ShopPanel& shop, const ResourcesData& data, const Findings& findings);

// The records, tags, colliders and clips of a template.
void CheckPlayer(Ref<SceneObject> player, const ResourcesData& data, const Findings& findings);
void CheckMiner(Ref<SceneObject> miner, const ResourcesData& data, const Findings& findings);
/// The template must have a `NaturalResourceComponent`.
void CheckStone(Ref<SceneObject> stone, const Findings& findings);

/// The camp, the gate, the finds, enough coal and ore enough for the floor's upgrades can be reached, given time to dig
/// and to repair.
void CheckFloorLayout(const FloorGroup& group, int floorIndex, const CampaignRules& rules, const Findings& findings);
/// Each minecart route is one line from its start to its goal. The grid must have its settings.
void CheckRoutes(const FloorGrid& grid, const Findings& findings);
/// The coins that the upgrades asked for by a floor's chain cost, beyond those that earlier floors of its area asked
/// for, with the miners that it asks to hire at the price of `minerCount`.
int64_t CoinsForUpgrades(const FloorGroup& group, int floorIndex, Ref<UpgradeType> minerCount);
/// Each bridge cell's template faces the way that its id says.
void CheckBridgeCells(const FloorGrid& grid, const Findings& findings);
/// The rails are modelled as they are turned, the cart's seats keep their riders' size and the bridges face their ways.
void CheckTransport(const FloorGridSettings& settings, const Findings& findings);
/// Every quest and mission can be finished, and has a save key of its own.
void CheckQuestsAndMissions(const CampaignRules& rules, const Findings& findings);

}  // namespace Velmora
