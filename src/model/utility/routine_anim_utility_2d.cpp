/*
 * Eases two axes of a transform vector over time, reading and writing it through the member
 * pointers of an `Animation`. The overload with an owner builds the same routine and hands it over
 * to replace a running one.
 */
#include "model/utility/routine_anim_utility_2d.h"

#include "engine/time.h"
#include "model/utility/routine_utility.h"

namespace Velmora::RoutineAnimUtility2D {

namespace {

Routine AnimateIE(Animation animation, Ref<Transform> transform, Vec2 target, float duration,
                  EaseUtility::Evaluator ease) {
    const Vec2 start{std::invoke(animation.get, *transform)};
    for (float time = 0; time < duration;) {
        // Unclamped, so that an ease that goes beyond 0 to 1 can overshoot the target.
        const Vec2 eased = LerpUnclamped(start, target, ease(0, 0, duration, 1, time));
        // Reads z afresh every frame, so a change made to it elsewhere during the animation
        // survives.
        std::invoke(animation.set, *transform, Vec3(eased, std::invoke(animation.get, *transform).z));
        time += Time::DeltaTime();
        co_await NextFrame();
    }
}

}  // namespace

Routine Animation::operator()(Ref<Transform> transform, Vec2 target, float duration, EaseUtility::EaseType ease) const {
    return AnimateIE(*this, transform, target, duration, {ease});
}

Routine Animation::operator()(Ref<Behaviour> owner, Vec2 target, float duration, Routine stopRoutine,
                              EaseUtility::EaseType ease, Ref<Transform> transform) const {
    Routine routine = (*this)(transform ? transform : owner->GetSceneObject(), target, duration, ease);
    return RoutineUtility::RestartRoutine(owner, std::move(routine), std::move(stopRoutine));
}

}  // namespace Velmora::RoutineAnimUtility2D
