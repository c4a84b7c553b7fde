#include "systems/missions/tutorial_arrow_system.h"

#include "model/resources_data.h"
#include "views/world/tutorial_arrow.h"

namespace Velmora {

void TutorialArrowSystem::SetupEvents() {
    gameEvent->onGenerateTutorialArrow.Add(this, &TutorialArrowSystem::GenerateArrow);
    gameEvent->onRemoveTutorialArrow.Add(this, &TutorialArrowSystem::RemoveArrow);
}

void TutorialArrowSystem::OnUpdate(float) {
    const Ref<SceneObject> target = gameStat->tutorialArrowTargetObject;
    if (target.WasSet() && !(target && target->IsActiveInHierarchy())) RemoveArrow();
}

void TutorialArrowSystem::GenerateArrow(Ref<Transform> origin, Ref<Transform> target) {
    if (!gameStat->tutorialArrow)
        gameStat->tutorialArrow = Instantiate(Tuning().TutorialArrowTemplate)->Get<TutorialArrow>();
    gameStat->tutorialArrow->StartAiming(origin, target);
    gameStat->tutorialArrowTargetObject = target;
}

void TutorialArrowSystem::RemoveArrow() {
    if (gameStat->tutorialArrow) gameStat->tutorialArrow->StopAiming();
}

}  // namespace Velmora
