/*
 * Answers where a floor lies by scanning the groups in play order. `Find` turns an id into a group
 * and floor index, `At` turns such a place back into a definition, and the other look-ups are
 * built on these two or compare against the end of a list. The current place is worked out afresh
 * from the save at each call, apart from the cached group. `AnswerQueries` makes the same answers
 * available through the hub.
 */
#include "app/floor_atlas.h"

#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "model/game_event.h"
#include "save/save_data_utility.h"

namespace Velmora {

FloorAtlas::FloorAtlas(std::vector<Ref<FloorGroup>> floorGroups, Ref<SaveData> saveData)
    : floorGroups(std::move(floorGroups)), saveData(saveData) {}

void FloorAtlas::AnswerQueries(GameEvent& hub) {
    hub.getCurrentFloorIndex.Add(this, &FloorAtlas::GetCurrentFloorDefinitionIndex);
    hub.getCurrentFloorDefinition.Add(this, &FloorAtlas::GetCurrentFloorDefinition);
    hub.getFloorDefinition.Add(this, &FloorAtlas::GetFloorDefinition);
    hub.getNextFloorDefinition.Add(this, &FloorAtlas::GetNextFloorDefiniton);
    hub.getCurrentFloorGroup.Add(this, &FloorAtlas::GetCurrentCachedFloorGroup);
    hub.getCurrentFloorGroupIndex.Add(this, &FloorAtlas::GetCurrentFloorGroupIndex);
    // Hands out a copy of the list, so a caller cannot reorder the atlas's own.
    hub.getAllFloorGroups.Add(this, [this] { return floorGroups; });
    hub.getIsLastFloor.Add(this, &FloorAtlas::IsLastFloor);
    hub.getIsLastFloorInGroup.Add(this, &FloorAtlas::IsLastFloorInGroup);
}

// Takes the first match. With groups of 3 and 2 floors, the id of the second group's first floor
// gives {1, 0}.
std::optional<FloorAtlas::Place> FloorAtlas::Find(const std::string& id) const {
    for (size_t group = 0; group < floorGroups.size(); ++group)
        for (size_t floor = 0; floor < floorGroups[group]->floors.size(); ++floor)
            if (At({group, floor})->id == id) return Place{group, floor};
    return std::nullopt;
}

FloorAtlas::Place FloorAtlas::CurrentPlace() const {
    return Find(SaveDataUtility::GetCurrentFloor(saveData)->id).value_or(Place{});
}

// `at` checks both indices, so the fallback place {0, 0} throws when there is no group or the
// first has no floors.
Ref<FloorDefinition> FloorAtlas::At(Place place) const { return floorGroups.at(place.group)->floors.at(place.floor); }

Ref<FloorDefinition> FloorAtlas::GetFloorDefinition(const std::string& id) const {
    return At(Find(id).value_or(Place{}));
}
Ref<FloorDefinition> FloorAtlas::GetCurrentFloorDefinition() const { return At(CurrentPlace()); }
int FloorAtlas::GetCurrentFloorDefinitionIndex() const { return static_cast<int>(CurrentPlace().floor); }
Ref<FloorGroup> FloorAtlas::GetCurrentFloorGroup() const { return floorGroups.at(CurrentPlace().group); }
int FloorAtlas::GetCurrentFloorGroupIndex() const { return static_cast<int>(CurrentPlace().group); }

Ref<FloorGroup> FloorAtlas::GetCurrentCachedFloorGroup() {
    // Filled at the first call and not cleared, so a later change of the saved floor does not
    // alter it. A new scene gets a new atlas.
    if (!currentFloorGroup) currentFloorGroup = GetCurrentFloorGroup();
    return currentFloorGroup;
}

bool FloorAtlas::IsLastFloor(const std::string& id) const { return floorGroups.back()->floors.back()->id == id; }

bool FloorAtlas::IsLastFloorInGroup(const std::string& id) const {
    const std::optional<Place> place = Find(id);
    // An unknown id gives false here, without the fallback to the first floor.
    return place && floorGroups[place->group]->floors.back()->id == id;
}

// With groups of 3 and 2 floors, {0, 1} leads to {0, 2}, {0, 2} to {1, 0}, and {1, 1} back to {0,
// 0}, as (1 + 1) % 2 is 0.
Ref<FloorDefinition> FloorAtlas::GetNextFloorDefiniton() const {
    const auto [group, floor] = CurrentPlace();
    if (floor + 1 < floorGroups[group]->floors.size()) return At({group, floor + 1});
    return At({(group + 1) % floorGroups.size(), 0});
}

}  // namespace Velmora
