// The rules that span several assets: what the game silently assumes of its floors, quests, money and items. They are
// checked with the rest of the content, so a floor that cannot be finished never reaches a player.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Velmora {

class CoreSettings;
struct FloorGroup;
struct ResourcesData;

struct CampaignRules : Asset {
    /// With no groups nothing is checked, which suits a cut-down game.
    std::vector<Ref<FloorGroup>> floorGroups;
    Ref<ResourcesData> resourcesData;
    Ref<CoreSettings> coreSettings;
    Ref<SceneObject> gameScene;
    /// The ids of the cells that every floor has exactly once, near the player's start.
    std::vector<std::string> campIDs;
    /// The coal within reach, as a multiple of the quota.
    float coalMargin = 1.3f;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

}  // namespace Velmora
