/*
 * The coal in the tank is kept in step with insertedCoal in the floor's save data: spawning reads
 * it, and a charge raises both. ChargeCoal books the amount at once, and a delayed drill run then
 * moves the displays from beforeAmount up to fuelAmount. The charge that fills the tank raises
 * onFloorClear immediately, whereas onNormaClear and the sign to the next floor wait for the last
 * run to play out. Until the first delivery quest is done, some objects are scaled to zero, and
 * LookAtDrill brings them back.
 */
#include "systems/mining/fuel_tank_system.h"

#include "engine/physics/collider.h"
#include "model/components/gate_components.h"
#include "model/components/release_point.h"
#include "model/definitions/floor_definition.h"
#include "model/resources_data.h"
#include "model/save/floor_save_data.h"
#include "save/save_data_utility.h"
#include "systems/framework/tween_system.h"
#include "views/world/drill_animator.h"

namespace Velmora {
namespace {

constexpr float runDelay = 0.1f;
constexpr float rumbleInterval = 0.1f;
constexpr float signDelay = 3;

// The amount may exceed the maximum, since ChargeCoal does not cut it off, so a test for equality
// would not do.
bool IsFull(const FuelTankComponent& tank) { return tank.fuelAmount >= tank.maxFuelAmount; }

}  // namespace

void FuelTankSystem::SetupEvents() {
    using Floor = std::shared_ptr<FloorSaveData>;
    gameEvent->onSpawnedEntity.Add(this, &FuelTankSystem::OnSpawnedEntity);
    gameEvent->onChargeCoal.Add(this, &FuelTankSystem::ChargeCoal);
    gameEvent->onTutorialLookAtDrill.Add(this, &FuelTankSystem::LookAtDrill);
    gameEvent->onSaveFloor.Add(this, [this](Floor floor) { floor->insertedCoal = floorSaveData->insertedCoal; });
    // A tank that already stands is not changed by this. It reads the value when it spawns, so the
    // load has to come first.
    gameEvent->onLoadFloor.Add(this, [this](Floor floor) { floorSaveData->insertedCoal = floor->insertedCoal; });
    gameEvent->getEverythingDeliverCoalCount.Add(this, [this] { return floorSaveData->insertedCoal; });
    gameEvent->onUpdateCoalAreaUI.Add(this,
                                      [](Tank tank, int amount) { tank->depthMonitorAnimator->UpdateUI(amount); });
}

void FuelTankSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const Tank tank = entity->GetComponent<FuelTankComponent>();
    if (!tank) return;
    tank->fuelAmount = floorSaveData->insertedCoal;
    const Ref<FloorDefinition> definition = gameEvent->getCurrentFloorDefinition();
    // Without a definition the tank keeps the maximum it has, and the bar is not shown below.
    if (definition) tank->maxFuelAmount = definition->coalNorma;
    // A newcomer first sees the bar with the first delivery.
    const bool knowsTheBar = SaveDataUtility::GetFloorGroupInsertedCoal(*floorGroupSaveData) > 0 ||
                             floorGroupSaveData->level > 1 || gameEvent->getCurrentFloorGroupIndex() > 0;
    ShowFuel(*tank, tank->fuelAmount, definition && knowsTheBar);
    UpdateNextFloorSign(*tank);
    const auto point = entity->GetComponent<CoalReleasePointComponent>();
    // A tank that is full from the start can take no coal, so its release area goes away at once.
    if (point && IsFull(*tank)) gameEvent->onRemoveCoalReleaseArea(point);
    tank->drillAnimator->SetAnimationDrillMode(tank->fuelAmount, tank->maxFuelAmount);
    tank->drillAnimator->SetBrokenGroundTier(tank->fuelAmount, tank->maxFuelAmount);
    // The tutorial counts as done when the floor is cleared or the first delivery quest is
    // revealed, and then nothing is hidden.
    isClearQuest = floorSaveData->isClear || IsRevealed(Tuning().deliverCoalFirstQuest);
    if (!isClearQuest) HideForTutorial(*tank);
}

void FuelTankSystem::HideForTutorial(FuelTankComponent& tank) {
    tank.popObjectScales.clear();
    for (const Ref<SceneObject>& object : tank.tutorialPopObjects) {
        // The scale must be noted before it is set to zero, because LookAtDrill multiplies the
        // noted value to bring the object back.
        tank.popObjectScales.emplace_back(object, object->LocalScale());
        object->SetLocalScale(Vec3{0});
    }
}

void FuelTankSystem::ChargeCoal(Tank tank, int coalAmount) {
    const int charged = SaturatingAdd(tank->fuelAmount, coalAmount);
    // Compared before fuelAmount changes, so the event comes with the charge that crosses the
    // maximum and not with later ones. With a maximum of 100, going from 90 to 105 raises it; a
    // further charge starts from a full tank and does not.
    if (!IsFull(*tank) && charged >= tank->maxFuelAmount) gameEvent->onFloorClear();
    tank->beforeAmount = std::exchange(tank->fuelAmount, charged);
    // Booked now and not after the run, so the saved amount never depends on the animation being
    // finished.
    floorSaveData->insertedCoal = SaturatingAdd(floorSaveData->insertedCoal, coalAmount);
    RunAfter(runDelay, [this, tank] { StartRun(tank); });
    gameEvent->onCheckGiftThreshold(tank->fuelAmount, tank->maxFuelAmount);
}

void FuelTankSystem::StartRun(Tank tank) {
    // The amount is looked at after the delay, not at the time of the charge. Once the tank is
    // full the last run starts a single time, however many delayed calls still arrive.
    if (!IsFull(*tank))
        StartSequence(DrillRunIE(tank));
    else if (!std::exchange(hasLastRunStarted, true))
        ShowToPlayer(tank->owner->sceneObject, LastRunIE(tank));
}

Routine FuelTankSystem::DrillRunIE(Tank tank) {
    const float duration = tank->drillAnimator->drillAnimationDuration;
    tank->drillAnimator->PlayAnimationDrill(tank->fuelAmount, tank->maxFuelAmount);
    tank->drillAnimator->SetBrokenGroundTier(tank->fuelAmount, tank->maxFuelAmount);
    gameEvent->onUseFuelEffect(tank->fuelAmount, duration);
    gameEvent->onPlaySE(Tuning().drillSoundClip, tank->owner->sceneObject, duration, false, true, true);
    // The timer lives in the lambda's own capture and so keeps its value from frame to frame,
    // which is why the lambda is mutable.
    co_await TweenSystem::Tween(duration, [this, tank, rumbleTimer = 0.0f](float progress) mutable {
        rumbleTimer += TweenSystem::timeInFrame;
        if (rumbleTimer >= rumbleInterval) {
            gameEvent->onVibrate(HapticsType::Light);
            rumbleTimer = 0;
        }
        // Both amounts are read in each frame, so a charge during the run shifts what is shown.
        // From 40 to 100 at progress 0.25, the difference is 60 and the display shows 40 + 15 =
        // 55. Fractions are cut off, so a piece shows once it is complete.
        const double added = tank->fuelAmount - tank->beforeAmount;
        ShowFuel(*tank, tank->beforeAmount + TruncateToInt(Clamp01(progress) * added), true);
    });
    gameEvent->onVibrate(HapticsType::Medium);
}

Routine FuelTankSystem::LastRunIE(Tank tank) {
    gameEvent->onStartShakeCamera(tank->drillAnimator->drillAnimationDuration);
    // The drill run is awaited to its end, so onNormaClear comes after the gauge has filled. The
    // sign follows signDelay seconds later.
    co_await DrillRunIE(tank);
    gameEvent->onNormaClear();
    co_await TweenSystem::WaitTime(signDelay);
    UpdateNextFloorSign(*tank);
    gameEvent->PlayFlatSE(Tuning().tentSoundClip, true);
    gameEvent->onByteBrewEventFloorCleared(floorSaveData->id, floorGroupSaveData->level);
}

void FuelTankSystem::ShowFuel(const FuelTankComponent& tank, int shown, bool isOnBar) {
    // The depth is the coal of the whole floor group, less what this floor has booked but not yet
    // shown. With 250 in the group, 100 booked here and 40 shown, it is 190, and it climbs to 250
    // as the run goes on.
    const int depth = SaturatingAdd(SaveDataUtility::GetFloorGroupInsertedCoal(*floorGroupSaveData),
                                    shown - floorSaveData->insertedCoal);
    // The bar is optional, while the depth monitor and the gauge are updated either way.
    if (isOnBar) gameEvent->onChangeDrillBarAmount(shown, tank.maxFuelAmount, depth);
    tank.depthMonitorAnimator->UpdateUI(depth);
    tank.drillAnimator->SetFuelGauge(shown, tank.maxFuelAmount);
}

void FuelTankSystem::UpdateNextFloorSign(const FuelTankComponent& tank) {
    const auto sign = tank.owner->GetComponent<NextFloorCanvasComponent>();
    if (!sign) return;
    // Either condition is enough to show the sign: a floor saved as cleared, or a full tank.
    if (!floorSaveData->isClear && !IsFull(tank)) {
        gameEvent->onHideNextFloorCanvas(sign);
        return;
    }
    const std::string& id = floorSaveData->id;
    // The test for the last floor of all comes first, so a floor that is also the last of its
    // group gives ComingSoon and not NextMap.
    gameEvent->onShowNextFloorCanvas(sign, gameEvent->getIsLastFloor(id)          ? NextMode::ComingSoon
                                           : gameEvent->getIsLastFloorInGroup(id) ? NextMode::NextMap
                                                                                  : NextMode::NextFloor);
}

void FuelTankSystem::LookAtDrill(bool isUseArrow) {
    const Ref<Entity> drill = entityManager->GetFirst<FuelTankGroup>();
    if (!drill) return;
    const Tank tank = drill->GetComponent<FuelTankComponent>();
    // The tank is captured by value because the function is still called after this method has
    // returned. A factor of 0 hides the objects and 1 gives them their noted scale.
    const auto popIn = [tank](float factor) {
        for (const auto& [object, scale] : tank->popObjectScales) object->SetLocalScale(scale * factor);
    };
    // The first call before the quest is done plays the pop-in. Later calls still show the drill,
    // but with an empty routine.
    ShowToPlayer(drill->sceneObject, std::exchange(isClearQuest, true) ? Routine{} : PopInIE(popIn));
    const auto point = drill->GetComponent<CoalReleasePointComponent>();
    // The arrow leads to the release point's collider, or to the drill itself when it has no such
    // point.
    if (isUseArrow) GuidePlayerTo(point ? point->collider->GetSceneObject() : drill->transform);
}

}  // namespace Velmora
