// What the floor map shows: an island for each floor group, a row for each of its floors, and a group's level-up.
#pragma once

#include <string>
#include <vector>

#include "base/object.h"
#include "model/declarations.h"

namespace Velmora {

struct FloorButtonUIData {
    Ref<FloorDefinition> floorDefinition;
    bool isSelected = false;
    bool isUnlocked = false;
    bool isClear = false;
    Ref<Sprite> icon;
    Ref<Sprite> iconOutline;
    /// Chests not yet opened.
    int treasureCount = 0;
    bool isPlayerHere = false;
};

enum class IslandState { Disabled, UnderConstruction, Cleared };

struct FloorIslandUIData {
    Ref<FloorGroup> floorGroup;
    std::string title;
    /// The level-ups so far.
    int levelDisplay = 0;
    std::vector<FloorButtonUIData> floorUIDatas;
    IslandState state = IslandState::Disabled;
    /// The player is in this group.
    bool isSelected = false;
};

struct FloorLevelUpRewardData {
    Ref<Sprite> icon;
    int count = 0;
};

struct FloorLevelUpUIData {
    Ref<FloorGroup> floorGroup;
    int currentLevelDisplay = 0;
    std::vector<FloorLevelUpRewardData> rewards;
};

}  // namespace Velmora
