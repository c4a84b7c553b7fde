/*
 * Judges from the save data and the hub whether a play may end, and finds the floor or area that
 * still has work. The first ready call to IsReached records the level-ups and the id of the next
 * floor, and later calls compare against that baseline. The two searches go through the hub's
 * areas in order and look up each one's saved record.
 */
#include "drive/autoplay/goal_watch.h"

#include "drive/driven_game.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "save/save_data_utility.h"

namespace Velmora {
namespace {

const RecordList<FloorGroupSaveData>& SavedAreas(const DrivenGame& game) {
    return game.Store().GetSaveData<FloorGroupListSaveData>()->floorGroups;
}

// The area must already have a record in the save, since the search result is dereferenced as it
// comes.
std::shared_ptr<FloorGroupSaveData> RecordOf(const DrivenGame& game, const FloorGroup& area) {
    return *std::ranges::find(SavedAreas(game), area.id, &FloorGroupSaveData::id);
}

bool IsCleared(const FloorGroupSaveData& area) {
    return std::ranges::all_of(area.floors, [](const auto& floor) { return floor->isClear; });
}

}  // namespace

// Levels count from 1, so areas at levels 3, 1 and 0 give 2 + 0 + 0 = 2.
int GoalWatch::LevelUps() const {
    int count = 0;
    for (const auto& area : SavedAreas(game)) count += std::max(area->level - 1, 0);
    return count;
}

bool GoalWatch::IsReached(bool hasMetPopUp) {
    if (goal == AutoGoal::None || !game.IsReady()) return false;
    // The goals count from the first floor that is seen.
    if (!levelUpsAtStart) {
        levelUpsAtStart = LevelUps();
        followingFloor = game.Hub().getNextFloorDefinition()->id;
        if (goal == AutoGoal::NextFloor && game.Hub().getIsLastFloor(game.Hub().getCurrentFloorDefinition()->id))
            throw DriveError("no floor follows this one");
    }
    switch (goal) {
        case AutoGoal::FloorClear: return game.Hub().getIsNormalClear();
        case AutoGoal::NextFloor:
            return game.Store().GetSaveData<FloorGroupListSaveData>()->currentFloorID == followingFloor;
        case AutoGoal::AllFloors: return game.Hub().getIsNormalClear() && !FirstUnclearedFloor();
        case AutoGoal::PopUp: return hasMetPopUp;
        // A goal without a case of its own ends here: with a baseline of 2, the third level-up
        // reaches it.
        default: return LevelUps() > *levelUpsAtStart;
    }
}

Ref<FloorDefinition> GoalWatch::FirstUnclearedFloor() const {
    for (const Ref<FloorGroup>& area : game.Hub().getAllFloorGroups())
        for (const auto& floor : RecordOf(game, *area)->floors)
            if (!floor->isClear) return game.Hub().getFloorDefinition(floor->id);
    return {};
}

Ref<FloorGroup> GoalWatch::AreaToLevelUp() const {
    Ref<FloorGroup> lowest;
    // The strict comparison keeps the earlier of two areas on the same level. The result is null
    // while no area is fully cleared.
    for (const Ref<FloorGroup>& area : game.Hub().getAllFloorGroups())
        if (IsCleared(*RecordOf(game, *area)) &&
            (!lowest || RecordOf(game, *area)->level < RecordOf(game, *lowest)->level))
            lowest = area;
    return lowest;
}

}  // namespace Velmora
