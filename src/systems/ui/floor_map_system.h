// Drives the floor map: turns the floor groups and their save records into islands and rows, and passes on the player's
// decision to go to a floor or to level a group up. It changes no record itself.
#pragma once

#include <memory>
#include <vector>

#include "systems/framework/game_system.h"
#include "views/menus/floor_map_ui_data.h"

namespace Velmora {

struct FloorGroupListSaveData;
struct FloorGroupSaveData;
struct FloorMapComponent;

class FloorMapSystem final : public AGameSystem {
public:
    static constexpr const char* CHEST_ID = "chest";

    FloorMapSystem(std::vector<Ref<FloorGroup>> floorGroups, std::shared_ptr<FloorGroupListSaveData> saveData)
        : floorGroups(std::move(floorGroups)), floorGroupListSaveDatas(std::move(saveData)) {}

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Ref<Entity> entity);
    void ShowFloorMap();
    void ShowFloorIslandPanel();
    void ShowFloorMapPanel();
    void MakeWayForMap();
    void ChangeFloor(Ref<FloorDefinition> floorDefinition);
    void PlaySE_Click();

    bool IsSecondMapUnlocked() const;
    /// Null when the save has none.
    const FloorGroupSaveData* RecordOfGroup(const FloorGroup& group) const;
    std::vector<FloorIslandUIData> GetFloorIslandUIDatas() const;
    /// All but the state, which depends on the island before.
    FloorIslandUIData GetFloorIslandUIData(Ref<FloorGroup> group, const FloorGroupSaveData& record) const;
    std::vector<FloorButtonUIData> GetFloorUIData(const FloorGroup& group, const FloorGroupSaveData& record) const;
    FloorLevelUpUIData GetLevelUpUIData(Ref<FloorGroup> group) const;

    Ref<FloorMapComponent> component;
    std::vector<Ref<FloorGroup>> floorGroups;
    std::shared_ptr<FloorGroupListSaveData> floorGroupListSaveDatas;
};

}  // namespace Velmora
