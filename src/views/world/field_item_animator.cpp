/*
 * Runs two endless routines side by side, one turning an item and one setting its height from a
 * curve. They share no state, so the spin can end while the bob continues.
 */
#include "views/world/field_item_animator.h"

#include "base/fields.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "model/utility/routine_utility.h"

namespace Velmora {

void FieldItemAnimator::PlayRotationAndFloatingAnimation() {
    corRotation = RoutineUtility::RestartRoutine(this, RotationIE(), corRotation);
    corFloating = RoutineUtility::RestartRoutine(this, FloatingIE(), corFloating);
}

void FieldItemAnimator::StopAnimation() {
    targetRotation->SetLocalRotation(noRotation);
    // RotationIE is not stopped here but reads the speed anew on each round, so 0 is what keeps it
    // still.
    rotateSpeed = 0;
    shownSpin.Forget();
}

Routine FieldItemAnimator::RotationIE() {
    while (true) co_await shownSpin.Spin(*targetRotation, static_cast<float>(rotateSpeed));
}

Routine FieldItemAnimator::FloatingIE() {
    for (float time = 0;; time += Time::DeltaTime()) {
        // Out of sight the bob keeps its time but moves nothing.
        if (Camera::MainSees(targetFloating->Position(), outOfSightMargin)) {
            // Built from the height stored at creation, not from the current one, so skipped
            // frames and restarts cannot make the item drift.
            const float height = initialFloatingPosY + floatingCurve.Evaluate(time / floatingDuration) * floatingHeight;
            targetFloating->SetLocalPosition(WithY(targetFloating->LocalPosition(), height));
        }
        if (time > floatingDuration) time = 0;
        co_await NextFrame();
    }
}

void FieldItemAnimator::Describe(Fields& fields) {
    fields("targetRotation", targetRotation)("rotateSpeed", rotateSpeed)("targetFloating", targetFloating);
    fields("floatingDuration", floatingDuration)("floatingHeight", floatingHeight)("floatingCurve", floatingCurve);
}

}  // namespace Velmora
