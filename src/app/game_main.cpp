/*
 * Brings the game scene from creation to play. `SetupAsync` launches a task that waits for the
 * shared singleton and for the scene to become active, then starts the `SetupIE` routine. That
 * routine repairs the save, builds the systems, announces the scene's entities, loads and
 * initializes the systems, and fades in, with frames between the steps so the progress bar can
 * move. The updater stays off until `FinishLoading`, so no system is ticked half built.
 */
#include "app/game_main.h"

#include "app/floor_atlas.h"
#include "app/save_limits.h"
#include "core/singleton.h"
#include "debug/mode/debug_system.h"
#include "engine/time.h"
#include "engine/widgets/slider.h"
#include "model/definitions/floor_definition.h"
#include "model/resources_data.h"
#include "model/save/player_save_data.h"
#include "save/save_data.h"
#include "save/save_data_utility.h"
#include "systems/framework/master_system.h"
#include "systems/reporting/byte_brew_bridge_system.h"
#include "views/fade_layer.h"

namespace Velmora {
namespace {

// Levels count from 1, so a record still at 0 is raised before anything reads it.
void SetFloorGroupLevelAboveZero(FloorGroupSaveData& group) {
    if (group.level == 0) group.level = 1;
}

}  // namespace

void GameMainUpdater::Update() { masterSystem->OnUpdate(Time::DeltaTime()); }
void GameMainUpdater::FixedUpdate() { masterSystem->OnFixedUpdate(Time::fixedDeltaTime); }

GameMain::GameMain() = default;
// Defined here, where `FloorAtlas` and `MasterSystem` are complete types, as their `unique_ptr`
// members need for deletion.
GameMain::~GameMain() = default;

void GameMain::Describe(Fields& fields) {
    fields("fadeLayer", fadeLayer)("fadePeriod", fadePeriod)("sceneName", sceneName);
    fields("existEntitiesParents", existEntitiesParents)("canvases", canvases);
    fields("floorGroups", floorGroups)("gameStat", gameStat);
}

void GameMain::DescribeInjected(Fields& fields) {
    AScenePresenter::DescribeInjected(fields);
    fields("hapticsUtility", hapticsUtility)("advertizementUtility", advertizementUtility);
    fields("localNotificationUtility", localNotificationUtility)("analyticsUtility", analyticsUtility);
    fields("debugSystem", debugSystem);
}

void GameMain::Validate(std::vector<std::string>& problems) {
    if (floorGroups.empty()) problems.push_back("the game needs at least one floor group");
}

Ref<MasterSystem> GameMain::GetMasterSystem() const { return masterSystem.get(); }

void GameMain::OnCreated() {
    updater = Self().Add<GameMainUpdater>();
    // Its `masterSystem` is still empty, and an update would follow it.
    updater->SetEnabled(false);
    fadeLayer->ForceOverlay();
}

Task<> GameMain::SetupAsync() {
    // The task is not awaited, so the caller gets a finished one while the set-up continues.
    StartSetupAsync();
    return {};
}

Task<> GameMain::StartSetupAsync() {
    co_await Singleton::InitAsync();
    while (!Self().IsActiveInHierarchy()) co_await WaitRealSeconds(1);
    StartRoutine(SetupIE());
}

Routine GameMain::SetupIE() {
    // The save is matched to the floor groups first, so that the limits and the systems work on
    // the synced records.
    SaveDataUtility::SyncFloorGroupsToSaveData(floorGroups, saveData);
    BringSaveWithinLimits(*saveData, Singleton::instance->resourceData->implementedUpgradeTypes);
    // The records get their owners before any system exists.
    SceneEntities();
    BuildSystems();
    ByteBrewBridgeSystem::ByteBrewBridgeILRD::SubscribeMaxImpressions();
    ShowProgress(0.3f);
    co_await NextFrame();

    GameEvent& hub = masterSystem->gameEvent;
    hub.onNextFloor.Add(this, &GameMain::GoToNextFloor);
    hub.onChangePlayable.Add(this, &GameMain::ChangePlayable);
    // The systems were built above, so their handlers can hear of the entities that were in the
    // scene from the start.
    for (const Ref<Entity>& entity : SceneEntities()) hub.onSpawnedEntity(entity);
    co_await NextFrame();

    ShowProgress(0.5f);
    // Saved data goes in before the systems are initialized, so that they start from the stored
    // state.
    masterSystem->LoadDataToSystem();
    ShowProgress(0.8f);
    co_await NextFrame();

    masterSystem->InitializeAllSystem();
    ShowProgress(1);
    co_await fadeLayer->FadeIn(fadePeriod);

    FinishLoading();
}

std::vector<Ref<Entity>> GameMain::SceneEntities() const {
    std::vector<Ref<Entity>> entities;
    for (const Ref<SceneObject>& parent : existEntitiesParents)
        for (SceneObject* child : parent->Children())
            if (const Ref<Entity> entity = EntityOf(child)) entities.push_back(entity);
    return entities;
}

void GameMain::BuildSystems() {
    const std::shared_ptr<FloorGroupSaveData> group = SaveDataUtility::GetCurrentFloorGroup(saveData);
    // Must come before the quest choice below, which compares the level with 1.
    SetFloorGroupLevelAboveZero(*group);
    atlas = std::make_unique<FloorAtlas>(floorGroups, saveData);
    masterSystem = std::make_unique<MasterSystem>(gameStat, CreateSystems());

    GameEvent& hub = masterSystem->gameEvent;
    // The queries get their handlers before the quests are set at the end, so a handler of that
    // event can already ask for the current floor.
    atlas->AnswerQueries(hub);
    hub.onChangeFloor.Add(this, &GameMain::ChangeFloor);
    hub.onLevelUpFloorGroup.Add(this, &GameMain::LevelUpFloorGroup);
    // The debug system is optional; without it the debug-mode query gets no handler here.
    if (debugSystem) {
        debugSystem->SetPlayerInfoSaveData(saveData->GetSaveData<PlayerInfoSaveData>());
        hub.getIsDebugMode.Add(debugSystem.Get(), &DebugSystem::IsDebugMode);
    }

    const Ref<FloorDefinition> floor = atlas->GetCurrentFloorDefinition();
    // At level 1 a floor uses its own quests, from level 2 on those for the next level. A group
    // stored at level 0 was raised to 1 above and so gets the first set.
    hub.onSetCurrentQuestImplementations(group->level == 1 ? floor->floorQuestImplementations
                                                           : floor->NextLevelFloorQuestImplementations());
}

void GameMain::FinishLoading() {
    // Set before the updater is enabled, since its first tick uses it.
    updater->masterSystem = masterSystem.get();
    updater->SetEnabled(true);
    // Set before the signals, so that their handlers already find the game loaded.
    isFinishedLoading = true;
    OnFinishedLoading();
    masterSystem->gameEvent.onGameStart();
}

// Takes a share from 0 to 1; the set-up passes 0.3, 0.5, 0.8 and 1. The fade layer must have a
// slider below it, as the result is used untested.
void GameMain::ShowProgress(float progress) { fadeLayer->Self().GetInChildren<Slider>(true)->SetValue(progress); }

}  // namespace Velmora
