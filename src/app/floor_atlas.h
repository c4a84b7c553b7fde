// Where the player is in the mine: look-ups over the ordered floor groups and the saved current floor. An id that no
// floor has stands for the first floor of the first group.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/object.h"
#include "model/declarations.h"

namespace Velmora {

class FloorAtlas final : public Object {
public:
    FloorAtlas(std::vector<Ref<FloorGroup>> floorGroups, Ref<SaveData> saveData);

    /// Becomes the handler of the hub's floor queries.
    void AnswerQueries(GameEvent& hub);

    Ref<FloorDefinition> GetFloorDefinition(const std::string& id) const;
    Ref<FloorDefinition> GetCurrentFloorDefinition() const;
    /// Within its group, from 0.
    int GetCurrentFloorDefinitionIndex() const;
    Ref<FloorGroup> GetCurrentFloorGroup() const;
    /// The answer of the first call, so that it holds while the scene fades out towards another group.
    Ref<FloorGroup> GetCurrentCachedFloorGroup();
    int GetCurrentFloorGroupIndex() const;
    bool IsLastFloor(const std::string& id) const;
    bool IsLastFloorInGroup(const std::string& id) const;
    /// After the very last floor comes the very first again.
    Ref<FloorDefinition> GetNextFloorDefiniton() const;

private:
    struct Place {
        size_t group = 0;
        size_t floor = 0;
    };

    std::optional<Place> Find(const std::string& id) const;
    Place CurrentPlace() const;
    Ref<FloorDefinition> At(Place place) const;

    std::vector<Ref<FloorGroup>> floorGroups;
    Ref<SaveData> saveData;
    Ref<FloorGroup> currentFloorGroup;
};

}  // namespace Velmora
