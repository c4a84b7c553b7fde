// The presenter of the game scene. Behind the fade layer, a step a frame, it turns the scene's objects into entities,
// builds the systems over the save records and starts them. It also carries out all that leaves the floor, by storing
// the new current floor and reloading the scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/scene_presenter.h"
#include "model/game_stat.h"

namespace Velmora {

class AdvertizementUtility;
class AllCanvases;
class AnalyticsUtility;
class DebugSystem;
class FadeLayer;
class FloorAtlas;
class HapticsUtility;
class LocalNotificationUtility;
class MasterSystem;
class Slider;
class SystemList;
struct FloorGroupSaveData;

/// Ticks the master system from the end of loading on.
class GameMainUpdater final : public Behaviour {
public:
    Ref<MasterSystem> masterSystem;

private:
    void Update() override;
    void FixedUpdate() override;
};

class GameMain final : public AScenePresenter {
public:
    Ref<FadeLayer> fadeLayer;
    float fadePeriod = 0.3f;
    /// The scene that a reload asks for.
    std::string sceneName = "GameScene";
    /// The direct children of these become entities.
    std::vector<Ref<SceneObject>> existEntitiesParents;
    Ref<AllCanvases> canvases;
    /// In play order.
    std::vector<Ref<FloorGroup>> floorGroups;
    GameStat gameStat;
    /// Raised once, just before `onGameStart`.
    Signal<void()> OnFinishedLoading;

    // Injected; null when the settings do not list the utility.
    Ref<HapticsUtility> hapticsUtility;
    Ref<AdvertizementUtility> advertizementUtility;
    Ref<LocalNotificationUtility> localNotificationUtility;
    Ref<AnalyticsUtility> analyticsUtility;
    Ref<DebugSystem> debugSystem;

    GameMain();
    ~GameMain() override;

    /// Returns at once; the set-up goes on by itself.
    Task<> SetupAsync() override;
    /// Null until the first step of the set-up.
    Ref<MasterSystem> GetMasterSystem() const;
    bool IsFinishedLoading() const { return isFinishedLoading; }
    /// A reload has begun.
    bool IsLeaving() const { return isLeaving; }

    void ChangeFloor(const std::string& floorID);
    void GoToNextFloor();
    /// Starts the group afresh, one level higher and with its rewards given.
    void LevelUpFloorGroup(Ref<FloorGroup> floorGroup);
    void Reload();

    void Describe(Fields& fields) override;
    void DescribeInjected(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void OnCreated() override;

    Task<> StartSetupAsync();
    Routine SetupIE();
    std::vector<Ref<Entity>> SceneEntities() const;
    void BuildSystems();
    /// In system_list.cpp.
    SystemList CreateSystems() const;
    void FinishLoading();
    void ShowProgress(float progress);

    Routine ReloadIE();
    void ResetFloorGroup(Ref<FloorGroup> floorGroup, FloorGroupSaveData& record);
    void ChangePlayable(bool isPlayable);

    std::unique_ptr<FloorAtlas> atlas;
    std::unique_ptr<MasterSystem> masterSystem;
    Ref<GameMainUpdater> updater;
    bool isFinishedLoading = false;
    bool isLeaving = false;
};

}  // namespace Velmora
