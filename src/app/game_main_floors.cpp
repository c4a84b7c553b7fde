// The part of `GameMain` that leaves a floor, and that stops the player.
#include "app/floor_atlas.h"
#include "app/game_main.h"
#include "engine/physics/rigidbody.h"
#include "model/components/player_input_component.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "model/economy/currency_definition.h"
#include "model/missions/reward_item_attribute.h"
#include "model/save/player_in_game_save_data.h"
#include "save/save_data_utility.h"
#include "services/ads/advertizement_utility.h"
#include "systems/framework/master_system.h"
#include "views/fade_layer.h"

namespace Velmora {
namespace {

void GiveLevelUpRewards(const FloorGroup& floorGroup, GameEvent& hub) {
    for (const auto& reward : floorGroup.levelUpRewards) reward->ApplyReward(hub);
}

}  // namespace

void GameMain::ChangeFloor(const std::string& floorID) {
    saveData->GetSaveData<FloorGroupListSaveData>()->currentFloorID = floorID;
    Reload();
}

void GameMain::GoToNextFloor() {
    // During the fade the saved floor is already the new one, and going on from there would skip it.
    if (!isLeaving) ChangeFloor(atlas->GetNextFloorDefiniton()->id);
}

void GameMain::Reload() {
    // A second request during the fade has stored its floor, and the one reload serves both.
    if (std::exchange(isLeaving, true)) return;
    StartRoutine(ReloadIE());
    advertizementUtility->ShowInterstitial({}, AdTypeDefinition::InstAdTyppe_ChangeFloor);
}

Routine GameMain::ReloadIE() {
    ShowProgress(0);
    co_await fadeLayer->FadeOut(fadePeriod);
    onChangeScene(BuildScene{sceneName});
}

void GameMain::LevelUpFloorGroup(Ref<FloorGroup> floorGroup) {
    if (const auto record = FindById(saveData->GetSaveData<FloorGroupListSaveData>()->floorGroups, floorGroup->id)) {
        ResetFloorGroup(floorGroup, *record);
        ++record->level;
        // After the reset, so that coins among the rewards are kept, and while this scene's systems can still pay.
        GiveLevelUpRewards(*floorGroup, masterSystem->gameEvent);
        masterSystem->gameEvent.onByteBrewEventFloorMapLevelUp(record->id, record->level);
    }
    ChangeFloor(floorGroup->floors.at(0)->id);
}

void GameMain::ResetFloorGroup(Ref<FloorGroup> floorGroup, FloorGroupSaveData& record) {
    const auto& balances = saveData->GetSaveData<PlayerInGameSaveData>()->currencies->current;
    if (const auto coins = FindById(balances, floorGroup->coinCurrency->id)) coins->count = 0;
    record.floors.clear();
    record.upgrades.clear();
    SaveDataUtility::SyncFloorGroupsToSaveData(floorGroups, saveData);
}

void GameMain::ChangePlayable(bool isPlayable) {
    gameStat.playable = isPlayable;
    if (isPlayable) return;
    masterSystem->entityManager.Foreach<PlayerGroup>([](PlayerGroup& player) {
        MoveComponent& move = *player.data4;
        move.currentMoveSpeed = 0;
        move.rigidbody->velocity = Vec3{0};
        move.direction = Vec3{0};
    });
}

}  // namespace Velmora
