/*
 * Holds one arrow in the shared game state and steers it from two game events, one that asks for
 * an arrow and one that removes it. A request makes the arrow if there is none, aims it, gives it
 * a landing pad and records the target. Each update then checks that recorded target and stops the
 * arrow once it is gone or inactive.
 */
#include "systems/missions/tutorial_arrow_system.h"

#include "ecs/entity_component.h"
#include "engine/physics/collider.h"
#include "model/components/release_point.h"
#include "model/components/upgrade_area_component.h"
#include "model/resources_data.h"
#include "views/world/tutorial_arrow.h"

namespace Velmora {

void TutorialArrowSystem::SetupEvents() {
    gameEvent->onGenerateTutorialArrow.Add(this, &TutorialArrowSystem::GenerateArrow);
    gameEvent->onRemoveTutorialArrow.Add(this, &TutorialArrowSystem::RemoveArrow);
}

void TutorialArrowSystem::OnUpdate(float) {
    const Ref<SceneObject> target = gameStat->tutorialArrowTargetObject;
    // `WasSet` tells a target that has since gone from one that was never given, so nothing is
    // stopped before the first request.
    if (target.WasSet() && !(target && target->IsActiveInHierarchy())) RemoveArrow();
}

void TutorialArrowSystem::GenerateArrow(Ref<Transform> origin, Ref<Transform> target) {
    if (!gameStat->tutorialArrow)
        gameStat->tutorialArrow = Instantiate(Tuning().TutorialArrowTemplate)->Get<TutorialArrow>();
    gameStat->tutorialArrow->StartAiming(origin, target);
    gameStat->tutorialArrow->SetLanding(PadOf(target));
    gameStat->tutorialArrowTargetObject = target;
}

// The first match wins. A component without a collider is passed over, and a null result leaves
// the arrow without a pad.
Ref<Transform> TutorialArrowSystem::PadOf(Ref<Transform> target) {
    const Ref<SceneObject> object = target;
    const auto isPad = [&](const AReleasePoint* point) { return point && point->collider; };
    if (const auto space = RecordOf<ResourceStorageSpaceComponent>(object); isPad(space.Get()))
        return space->collider->GetSceneObject();
    if (const auto point = RecordOf<CoalReleasePointComponent>(object); isPad(point.Get()))
        return point->collider->GetSceneObject();
    if (const auto workshop = RecordOf<UpgradeAreaComponent>(object); workshop && workshop->collider)
        return workshop->collider->GetSceneObject();
    return nullptr;
}

void TutorialArrowSystem::RemoveArrow() {
    if (gameStat->tutorialArrow) gameStat->tutorialArrow->StopAiming();
}

}  // namespace Velmora
