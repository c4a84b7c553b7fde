/*
 * Advances the awake animators once per frame in `AfterUpdate`, and in `EndFrame` poses those
 * still without a pose. Both walk the shared list by index, because an `Add` during the walk could
 * invalidate iterators.
 */
#include "engine/animation/animation_module.h"

#include "base/log.h"
#include "base/type_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/spline_container.h"
#include "engine/animation/spline_follower.h"

namespace Velmora {

void AnimationModule::AfterUpdate() {
    // The list grows while it is walked, as clips show objects that have animators of their own.
    for (size_t index = 0; index < animators.size(); ++index)
        if (Animator* animator = animators[index].Get(); animator && animator->isAwake)
            Log::Guard([animator] { animator->Advance(); });

    // Erasing waits until the walk is over, as it shifts the indexes. Animators that sleep or are
    // gone leave the list, and `isListed` tells a sleeping one that it is no longer in it.
    std::erase_if(animators, [](Ref<Animator> animator) {
        if (animator) animator->isListed = animator->isAwake;
        return !animator || !animator->isListed;
    });
}

void AnimationModule::EndFrame() {
    for (size_t index = 0; index < animators.size(); ++index)
        if (Animator* animator = animators[index].Get(); animator && animator->isAwake && !animator->isPosed)
            Log::Guard([animator] { animator->Pose(); });
}

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator, AnimatorController, AnimationClip, SplineContainer, SplineFollower>();
}

}  // namespace Velmora
