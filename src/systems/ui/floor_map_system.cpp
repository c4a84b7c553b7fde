/*
 * Builds the map's data from two sources matched by id: the floor groups, which give order and
 * content, and the save records, which give progress. ShowFloorMap opens either all islands or
 * just the one where the player is, depending on that progress. The data is computed anew at every
 * opening, so nothing here needs to be kept in step. Choices made on the canvas leave as events.
 */
#include "systems/ui/floor_map_system.h"

#include <algorithm>

#include "model/components/menu_components.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "model/grid/floor_grid.h"
#include "model/missions/reward_item_attribute.h"
#include "model/resources_data.h"
#include "model/save/floor_save_data.h"
#include "views/menus/floor_map_canvas.h"

namespace Velmora {
namespace {

/// By cell and not by count, so that a chest that an update has moved or removed does not skew the figure.
int CountUnopenedChests(const FloorDefinition& definition, const FloorSaveData& record) {
    // Counts chest cells whose position is not among the opened ones. With chests at three cells
    // and one of them recorded as opened, the result is 2; a recorded position that holds no chest
    // now changes nothing.
    return static_cast<int>(std::ranges::count_if(definition.floorGrid->mainGrid, [&](const FloorGrid::Cell& cell) {
        return cell.id == FloorMapSystem::CHEST_ID && std::ranges::count(record.openedChestIDs, cell.pos) == 0;
    }));
}

// The previous island has the first word: until it is cleared this one is Disabled, even if it has
// been cleared itself.
IslandState GetIslandState(bool isCleared, bool isPreviousIslandCleared) {
    if (!isPreviousIslandCleared) return IslandState::Disabled;
    return isCleared ? IslandState::Cleared : IslandState::UnderConstruction;
}

}  // namespace

void FloorMapSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &FloorMapSystem::OnSpawnedEntity);
    gameEvent->onShowFloorMap.Add(this, &FloorMapSystem::ShowFloorMap);
    gameEvent->onHideFloorMap.Add(this, [this] {
        if (component) component->canvas->HideAllPanels();
    });
}

void FloorMapSystem::OnSpawnedEntity(Ref<Entity> entity) {
    // Keeps the first map that spawns, so the canvas is wired once.
    if (component) return;
    component = entity->GetComponent<FloorMapComponent>();
    if (!component) return;
    FloorMapCanvas& canvas = *component->canvas;
    canvas.OnGoButtonClicked.Set(this, &FloorMapSystem::ChangeFloor);
    canvas.OnLevelUpButtonClicked.Set(this, [this](Ref<FloorGroup> group) { gameEvent->onLevelUpFloorGroup(group); });
    canvas.OnClosed.Set(this, [this] { gameEvent->onChangePlayable(true); });
    canvas.OnPlaySE_Click.Set(this, &FloorMapSystem::PlaySE_Click);
    canvas.OnPlaySE_LevelUp.Set(this, [this] { gameEvent->PlayFlatSE(Tuning().newStoneSoundClip, true); });
}

void FloorMapSystem::ShowFloorMap() {
    if (IsSecondMapUnlocked())
        ShowFloorIslandPanel();
    else
        ShowFloorMapPanel();
}

void FloorMapSystem::ShowFloorIslandPanel() {
    MakeWayForMap();
    std::vector<FloorLevelUpUIData> levelUps;
    // Every group gets an entry here, even one without a record, which GetFloorIslandUIDatas
    // leaves out. The two lists can differ in length, so pair them by floorGroup and not by index.
    for (const Ref<FloorGroup>& group : floorGroups) levelUps.push_back(GetLevelUpUIData(group));
    component->canvas->ShowFloorIslandPanel(GetFloorIslandUIDatas(), std::move(levelUps));
}

void FloorMapSystem::ShowFloorMapPanel() {
    const std::vector<FloorIslandUIData> islands = GetFloorIslandUIDatas();
    const auto current = std::ranges::find_if(islands, &FloorIslandUIData::isSelected);
    // With the player on no known floor there is nothing to show. Leaving before MakeWayForMap
    // keeps the other panels open and play unblocked.
    if (current == islands.end()) return;
    MakeWayForMap();
    component->canvas->ShowFloorMapPanel(*current, GetLevelUpUIData(current->floorGroup));
}

// Play is blocked after the other panels are told to close, since closing one may allow play
// again.
void FloorMapSystem::MakeWayForMap() {
    gameEvent->onHideAllUIPanels();
    gameEvent->onChangePlayable(false);
    PlaySE_Click();
}

void FloorMapSystem::ChangeFloor(Ref<FloorDefinition> floorDefinition) {
    // Choosing the floor where the player already is does nothing.
    if (floorDefinition->id != floorGroupListSaveDatas->currentFloorID) gameEvent->onChangeFloor(floorDefinition->id);
}

void FloorMapSystem::PlaySE_Click() { gameEvent->PlayFlatSE(Tuning().UIOKSoundClip, true); }

// Any one of three signs is enough: the last recorded floor of the first group is clear, some
// group is above level 1, or some floor of the second group is clear. The later two keep the
// islands open when the first group's last floor is not marked clear. "First" and "second" follow
// the order of the save records.
bool FloorMapSystem::IsSecondMapUnlocked() const {
    const auto& groups = floorGroupListSaveDatas->floorGroups;
    if (!groups.empty() && !groups[0]->floors.empty() && groups[0]->floors.back()->isClear) return true;
    if (std::ranges::any_of(groups, [](const auto& group) { return group->level > 1; })) return true;
    return groups.size() > 1 && std::ranges::any_of(groups[1]->floors, &FloorSaveData::isClear);
}

// The pointer refers into the save data and owns nothing, so use it at once and do not store it.
const FloorGroupSaveData* FloorMapSystem::RecordOfGroup(const FloorGroup& group) const {
    const auto& records = floorGroupListSaveDatas->floorGroups;
    const auto record = std::ranges::find(records, group.id, &FloorGroupSaveData::id);
    return record == records.end() ? nullptr : record->get();
}

std::vector<FloorIslandUIData> FloorMapSystem::GetFloorIslandUIDatas() const {
    std::vector<FloorIslandUIData> islands;
    // The first island has none before it, so it starts as if one had been cleared.
    bool isPreviousIslandCleared = true;
    for (const Ref<FloorGroup>& group : floorGroups) {
        const FloorGroupSaveData* record = RecordOfGroup(*group);
        // A group without a record is passed over and leaves isPreviousIslandCleared as it was, so
        // the next island is judged by the last one listed.
        if (!record) continue;
        // A group has a level from the moment that the player first enters it.
        const bool isClearedOnce = record->level > 0 || std::ranges::all_of(record->floors, &FloorSaveData::isClear);
        islands.push_back(GetFloorIslandUIData(group, *record));
        // Take three groups with levels 1, 0 and 0 and floors still uncleared in the last two:
        // they become Cleared, UnderConstruction and Disabled.
        islands.back().state = GetIslandState(isClearedOnce, isPreviousIslandCleared);
        isPreviousIslandCleared = isClearedOnce;
    }
    return islands;
}

FloorIslandUIData FloorMapSystem::GetFloorIslandUIData(Ref<FloorGroup> group, const FloorGroupSaveData& record) const {
    // The displayed level is one below the recorded one: level 1 shows as 0, level 3 as 2.
    FloorIslandUIData island{.floorGroup = group,
                             .title = group->displayName,
                             .levelDisplay = record.level - 1,
                             .floorUIDatas = GetFloorUIData(*group, record)};
    // Tests isPlayerHere and not the rows' isSelected, because GetFloorUIData selects a row in
    // every group, even where the player is not.
    island.isSelected = std::ranges::any_of(island.floorUIDatas, &FloorButtonUIData::isPlayerHere);
    return island;
}

std::vector<FloorButtonUIData> FloorMapSystem::GetFloorUIData(const FloorGroup& group,
                                                              const FloorGroupSaveData& record) const {
    // Each cleared floor unlocks one more, whichever it was.
    const auto clearCount = std::ranges::count_if(record.floors, &FloorSaveData::isClear);
    std::vector<FloorButtonUIData> rows;
    for (const Ref<FloorDefinition>& floor : group.floors) {
        // Floors are matched by id, so the record may be in another order or lack a floor; a
        // missing one counts as not clear, with no treasures.
        const auto saved = std::ranges::find(record.floors, floor->id, &FloorSaveData::id);
        const bool isSaved = saved != record.floors.end();
        const bool isPlayerHere = floor->id == floorGroupListSaveDatas->currentFloorID;
        // At this point the size of rows is still the index of the new row. With two floors
        // cleared, indices 0, 1 and 2 are unlocked and 3 is locked.
        rows.push_back({.floorDefinition = floor,
                        .isSelected = isPlayerHere,
                        .isUnlocked = clearCount >= std::ssize(rows),
                        .isClear = isSaved && (*saved)->isClear,
                        .icon = floor->icon,
                        .iconOutline = floor->iconOutline,
                        .treasureCount = isSaved ? CountUnopenedChests(*floor, **saved) : 0,
                        .isPlayerHere = isPlayerHere});
    }
    // Without the player in this group, the furthest unlocked row is selected. Of five floors with
    // two cleared that is index 2; with all five cleared the minimum holds it at 4, the last row.
    // The group needs at least one floor, as at() throws on an empty list.
    if (std::ranges::none_of(rows, &FloorButtonUIData::isSelected))
        rows.at(std::min(clearCount, std::ssize(rows) - 1)).isSelected = true;
    return rows;
}

FloorLevelUpUIData FloorMapSystem::GetLevelUpUIData(Ref<FloorGroup> group) const {
    const FloorGroupSaveData* record = RecordOfGroup(*group);
    // A group without a record is displayed at level 0.
    FloorLevelUpUIData data{.floorGroup = group, .currentLevelDisplay = record ? record->level - 1 : 0};
    // Empty reward slots are skipped, so the list may be shorter than levelUpRewards.
    for (const auto& reward : group->levelUpRewards)
        if (reward) data.rewards.push_back({reward->GetSprite(gameEvent.Get()), reward->getAmount});
    return data;
}

}  // namespace Velmora
