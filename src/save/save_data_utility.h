// Look-ups over the store's records, and the step that brings the saved floor tree in line with the defined one.
#pragma once

#include "model/save/floor_save_data.h"
#include "save/save_data.h"

namespace Velmora {

struct FloorDefinition;
struct FloorGroup;

namespace SaveDataUtility {

/// False only when the store is missing; the record may be null even so.
template <class T>
bool TryGetSaveData(Ref<SaveData> store, std::shared_ptr<T>& record) {
    record = store ? store->GetSaveData<T>() : nullptr;
    return static_cast<bool>(store);
}

bool IsEqual(const SaveDataList& a, const SaveDataList& b);

/// Appends the groups and floors that are missing, drops those without an id, and makes the current floor a defined
/// one. What is no longer defined stays.
void SyncFloorGroupsToSaveData(const std::vector<Ref<FloorGroup>>& definitions, Ref<SaveData> store);
bool DoesCurrentFloorIDExist(const std::string& floorID, const std::vector<Ref<FloorGroup>>& definitions);

/// These two fall back to the first group and its first floor, and throw when there is none.
std::shared_ptr<FloorSaveData> GetCurrentFloor(Ref<SaveData> store);
std::shared_ptr<FloorGroupSaveData> GetCurrentFloorGroup(Ref<SaveData> store);

int GetFloorGroupInsertedCoal(const FloorGroupSaveData& group);
int GetCurrentFloorGroupInsertedCoal(Ref<SaveData> store);
int GetFloorClearCount(const FloorGroupSaveData& group);
int GetTotalFloorClearCount(Ref<SaveData> store);

std::shared_ptr<FloorGroupSaveData> FloorGroupToFloorGroupSaveData(Ref<FloorGroup> group);
RecordList<FloorSaveData> FloorDefinitionListToFloorSaveDataList(const std::vector<Ref<FloorDefinition>>& floors);
std::shared_ptr<FloorSaveData> FloorDefinitionToFloorSaveData(Ref<FloorDefinition> floor);

}  // namespace SaveDataUtility
}  // namespace Velmora
