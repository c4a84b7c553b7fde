/*
 * Carries a drop along a curved hop to a scattered landing point while its mesh spins.
 * PlayAnimationBounce settles which transform moves, restarts the one bounce routine and sets the
 * spin; the routine then writes position and scale once a frame. The spin is handed to the mesh
 * renderer instead, so it needs no routine and outlasts the bounce until StopAnimation.
 */
#include "views/world/drop_item_animator.h"

#include "engine/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time.h"
#include "model/utility/routine_utility.h"

namespace Velmora {
namespace {

float RandomSign() { return Random::Range(0, 2) == 0 ? 1.0f : -1.0f; }

}  // namespace

void DropItemAnimator::Validate(std::vector<std::string>& problems) {
    const auto passes = [](const Curve& curve, float time, float value) {
        return std::abs(curve.Evaluate(time) - value) < 1e-4f;
    };
    // The curves are shares of the way: 1 across stands for the full reach, and 0 in height for
    // the level of the start.
    if (!passes(bounceXZCurve, 1, 1)) problems.push_back("bounceXZCurve must end at 1");
    if (!passes(bounceYCurve, 1, 0)) problems.push_back("bounceYCurve must end at 0");
    if (!passes(scaleCurve, 0, 1) || !passes(scaleCurve, 1, 1))
        problems.push_back("scaleCurve must start and end at 1");
    if (targetRotation && !targetRotation->Get<MeshRenderer>()) problems.push_back("targetRotation must draw a mesh");
}

void DropItemAnimator::Describe(Fields& fields) {
    fields("useParentTransform", useParentTransform)("animatedTransform", animatedTransform);
    fields("targetRotation", targetRotation)("rotateSpeed", rotateSpeed)("bounceDuration", bounceDuration);
    fields("bounceXZCurve", bounceXZCurve)("bounceYMax", bounceYMax)("bounceYCurve", bounceYCurve);
    fields("posRandomRange", posRandomRange)("scaleCurve", scaleCurve);
}

void DropItemAnimator::PlayAnimationBounce(Vec3 endPos) {
    // Chosen before the routine is made, since BounceIE reads its start and scale from this
    // transform.
    if (useParentTransform && Self().Parent()) animatedTransform = Self().Parent();
    // StopAnimation leaves the speed at 0, so a drop that bounces again needs it restored.
    rotateSpeed = defaultRotateSpeed;
    bounce = RoutineUtility::RestartRoutine(this, BounceIE(endPos), bounce);
    SetSpin(static_cast<float>(rotateSpeed));
}

void DropItemAnimator::StopAnimation() {
    targetRotation->SetLocalRotation(noRotation);
    rotateSpeed = 0;
    SetSpin(0);
}

void DropItemAnimator::SetSpin(float degreesPerSecond) {
    if (const Ref<MeshRenderer> shown = targetRotation->Get<MeshRenderer>()) shown->Spin(degreesPerSecond);
}

Routine DropItemAnimator::BounceIE(Vec3 endPos) {
    const Vec3 start = animatedTransform->Position();
    const float initialLocalScale = animatedTransform->LocalScale().x;
    // The offset takes its full size on both axes, so the landing is one of four corners around
    // the target: for a target 3 away in x and a range of 0.5, x moves by 2.5 or 3.5. The height
    // of endPos is dropped.
    const Vec3 reach = WithY(endPos - start, 0) + Vec3{RandomSign(), 0, RandomSign()} * posRandomRange;
    for (float time = 0; time < bounceDuration; time += Time::DeltaTime()) {
        const float progress = time / bounceDuration;
        const Vec3 lift = Axis::up * (bounceYCurve.Evaluate(progress) * bounceYMax);
        animatedTransform->SetPosition(start + reach * bounceXZCurve.Evaluate(progress) + lift);
        animatedTransform->SetLocalScale(Vec3{scaleCurve.Evaluate(progress) * initialLocalScale});
        co_await NextFrame();
    }
}

}  // namespace Velmora
