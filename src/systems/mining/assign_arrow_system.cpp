/*
 * Places an arrow above a given transform on one event and hides it on another, with assignArrow
 * as the link between the two.
 */
#include "systems/mining/assign_arrow_system.h"

#include "model/resources_data.h"
#include "views/world/stone_markers.h"

namespace Velmora {

void AssignArrowSystem::SetupEvents() {
    gameEvent->onGenerateAssignArrow.Add(this, &AssignArrowSystem::GenerateAssignArrow);
    gameEvent->onRemoveAssignArrow.Add(this, &AssignArrowSystem::RemoveAssignArrow);
}

void AssignArrowSystem::GenerateAssignArrow(Ref<Transform> target) {
    const Vec3 position = target->Position() + Axis::up * ASSIGN_ARROW_OFFSET_Y;
    assignArrow = Instantiate(Tuning().assignArrowTemplate, position, noRotation)->Get<AssignArrow>();
}

void AssignArrowSystem::RemoveAssignArrow() {
    // A removal that comes before any arrow was made does nothing.
    if (assignArrow) assignArrow->HideAndDestroyUI();
}

}  // namespace Velmora
