/*
 * Finds the current floor and totals in the saved floor tree, and extends that tree from the
 * definitions. Functions that take the store reach the tree through TreeOf at each call, so they
 * throw when no tree is there and keep no record that a delete has replaced. The sync belongs
 * after the load and before the current-floor look-ups, which throw on a tree without groups.
 */
#include "save/save_data_utility.h"

#include <algorithm>

#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"

namespace Velmora::SaveDataUtility {
namespace {

// Dereferences each entry, so the list must hold no null ones.
template <class Record>
void DropUnnamed(RecordList<Record>& list) {
    std::erase_if(list, [](const auto& record) { return record->id.empty(); });
}

FloorGroupListSaveData& TreeOf(Ref<SaveData> store) {
    const auto tree = store->GetSaveData<FloorGroupListSaveData>();
    if (!tree) throw TracedError("[SaveDataUtility] The save has not been loaded.");
    return *tree;
}

}  // namespace

// The order of the lists does not matter, as records are paired by their exact dynamic type. The
// first record of that type in b decides, so the result relies on one record per type. A null
// entry in a makes the lists unequal.
bool IsEqual(const SaveDataList& a, const SaveDataList& b) {
    return a.size() == b.size() && std::ranges::all_of(a, [&](const auto& entry) {
               const ISaveData* record = entry.get();
               for (const auto& candidate : b)
                   if (const ISaveData* other = candidate.get(); record && other && typeid(*other) == typeid(*record))
                       return record->Equals(*other);
               return false;
           });
}

void SyncFloorGroupsToSaveData(const std::vector<Ref<FloorGroup>>& definitions, Ref<SaveData> store) {
    FloorGroupListSaveData& tree = TreeOf(store);
    DropUnnamed(tree.floorGroups);
    for (const auto& group : tree.floorGroups) DropUnnamed(group->floors);

    for (const Ref<FloorGroup>& definition : definitions) {
        const auto group = FindById(tree.floorGroups, definition->id);
        if (!group) {
            // A new group brings records for all its floors, so the floor loop below serves only
            // groups already saved.
            tree.floorGroups.push_back(FloorGroupToFloorGroupSaveData(definition));
            continue;
        }
        for (const Ref<FloorDefinition>& floor : definition->floors)
            if (!FindById(group->floors, floor->id)) group->floors.push_back(FloorDefinitionToFloorSaveData(floor));
    }
    // Comes after the loop, so that the floor picked here has a record. With f1 and f2 defined and
    // f9 current, f1 becomes current. Without a group, or with an empty first one, at throws.
    if (!DoesCurrentFloorIDExist(tree.currentFloorID, definitions))
        tree.currentFloorID = definitions.at(0)->floors.at(0)->id;
}

bool DoesCurrentFloorIDExist(const std::string& floorID, const std::vector<Ref<FloorGroup>>& definitions) {
    for (const Ref<FloorGroup>& group : definitions)
        for (const Ref<FloorDefinition>& floor : group->floors)
            if (floor->id == floorID) return true;
    return false;
}

std::shared_ptr<FloorSaveData> GetCurrentFloor(Ref<SaveData> store) {
    const auto group = GetCurrentFloorGroup(store);
    // Misses only when the group itself was the fallback; otherwise it was chosen for holding this
    // id.
    const auto floor = FindById(group->floors, TreeOf(store).currentFloorID);
    return floor ? floor : group->floors.at(0);
}

std::shared_ptr<FloorGroupSaveData> GetCurrentFloorGroup(Ref<SaveData> store) {
    const FloorGroupListSaveData& tree = TreeOf(store);
    for (const auto& group : tree.floorGroups)
        if (FindById(group->floors, tree.currentFloorID)) return group;
    return tree.floorGroups.at(0);
}

int GetFloorGroupInsertedCoal(const FloorGroupSaveData& group) {
    int sum = 0;
    for (const auto& floor : group.floors) sum = SaturatingAdd(sum, floor->insertedCoal);
    return sum;
}

int GetCurrentFloorGroupInsertedCoal(Ref<SaveData> store) {
    return GetFloorGroupInsertedCoal(*GetCurrentFloorGroup(store));
}

int GetFloorClearCount(const FloorGroupSaveData& group) {
    return static_cast<int>(
        std::ranges::count_if(group.floors, [](const auto& floor) { return floor && floor->isClear; }));
}

int GetTotalFloorClearCount(Ref<SaveData> store) {
    int count = 0;
    // Groups that are no longer defined count too, since the sync keeps them.
    for (const auto& group : TreeOf(store).floorGroups) count += GetFloorClearCount(*group);
    return count;
}

std::shared_ptr<FloorGroupSaveData> FloorGroupToFloorGroupSaveData(Ref<FloorGroup> group) {
    return std::make_shared<FloorGroupSaveData>(group->id, FloorDefinitionListToFloorSaveDataList(group->floors));
}

RecordList<FloorSaveData> FloorDefinitionListToFloorSaveDataList(const std::vector<Ref<FloorDefinition>>& floors) {
    RecordList<FloorSaveData> records;
    for (const Ref<FloorDefinition>& floor : floors) records.push_back(FloorDefinitionToFloorSaveData(floor));
    return records;
}

std::shared_ptr<FloorSaveData> FloorDefinitionToFloorSaveData(Ref<FloorDefinition> floor) {
    // Only the id comes from the definition; progress starts at the record's defaults.
    return std::make_shared<FloorSaveData>(floor->id);
}

}  // namespace Velmora::SaveDataUtility
