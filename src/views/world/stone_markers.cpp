/*
 * One scaling routine brings a marker in when it is enabled and takes it out when it is dismissed,
 * and a flag decides whether its end destroys the object. The health bar and the arrow build on
 * that: the bar dismisses itself at zero health.
 */
#include "views/world/stone_markers.h"

#include "engine/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "model/utility/routine_utility.h"

namespace Velmora {

void AStoneMarker::OnEnabled() {
    isDestroying = false;
    scaling = RoutineUtility::RestartRoutine(this, ScaleIE(0, 1), scaling);
}

void AStoneMarker::HideAndDestroyUI() {
    // A marker that is inactive is neither shrunk nor destroyed by this call.
    if (isDestroying || !Self().IsActiveInHierarchy()) return;
    isDestroying = true;
    // From its present size: a marker may be sent away before it has fully appeared.
    scaling = RoutineUtility::RestartRoutine(this, ScaleIE(Self().LocalScale().x, 0), scaling);
}

Routine AStoneMarker::ScaleIE(float from, float to) {
    for (float time = 0; time < SHOW_DURATION; time += Time::DeltaTime()) {
        Self().SetLocalScale(Vec3{Lerp(from, to, glm::smoothstep(0.0f, SHOW_DURATION, time))});
        co_await NextFrame();
    }
    Self().SetLocalScale(Vec3{to});
    // The flag is set before the shrinking starts and cleared on enabling, so growing in never
    // ends here.
    if (isDestroying) Destroy(GetSceneObject());
}

void HealthBar::Describe(Fields& fields) { fields("fillBar", fillBar)("fillBarDelayed", fillBarDelayed); }

void HealthBar::UpdateUI(int currentHealth, int maxHealth) {
    if (!Self().IsActiveInHierarchy()) return;
    // A health of 30 out of 120 fills a quarter.
    fillBar->fillAmount = InverseLerp(0, static_cast<float>(maxHealth), static_cast<float>(currentHealth));
    if (currentHealth <= 0) HideAndDestroyUI();
    corAnimateFillBarDelayed =
        RoutineUtility::RestartRoutine(this, AnimateFillBarDelayedIE(), corAnimateFillBarDelayed);
}

Routine HealthBar::AnimateFillBarDelayedIE() {
    // A new hit restarts the routine from wherever the trailing bar has got to, so it does not
    // jump.
    const float from = fillBarDelayed->fillAmount;
    for (float time = 0; time < FILL_BAR_DELAYED_DURATION; time += Time::DeltaTime()) {
        fillBarDelayed->fillAmount = Lerp(from, fillBar->fillAmount, time / FILL_BAR_DELAYED_DURATION);
        co_await NextFrame();
    }
    fillBarDelayed->fillAmount = fillBar->fillAmount;
}

void AssignArrow::Describe(Fields& fields) { fields("arrow", arrow)("curve", curve); }

void AssignArrow::OnEnabled() {
    curveTime = 0;
    // This override replaces the base one, which must still run to clear the flag and scale the
    // marker in.
    AStoneMarker::OnEnabled();
}

void AssignArrow::Update() {
    arrow->SetAnchoredPosition({arrow->AnchoredPosition().x, curve.Evaluate(curveTime)});
    curveTime += Time::DeltaTime();
    // Wraps to exactly 0, keeping the curve within its one second.
    if (curveTime > 1) curveTime = 0;
}

}  // namespace Velmora
