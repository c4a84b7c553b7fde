/*
 * Moves a character between physics and animation. Going limp frees the bodies and turns the
 * animator off; recovering starts a routine that advances a blend factor while `LateUpdate` poses
 * the limbs by it. The routine ends by handing the limbs back to the animator.
 */
#include "systems/presets/ragdoll_helper.h"

#include "base/fields.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"

namespace Velmora {

void RagdollHelper::LerpData::Describe(Fields& fields) { fields("transform", transform)("rigidbody", rigidbody); }

void RagdollHelper::AnimationClipData::Describe(Fields& fields) { fields("clip", clip)("lerpDuration", lerpDuration); }

void RagdollHelper::Describe(Fields& fields) {
    fields("lerpDatas", lerpDatas)("ragdollRoot", ragdollRoot)("rootRigidbody", rootRigidbody)("animator", animator);
    fields("navMeshAgent", navMeshAgent)("movingClip", movingClip);
}

void RagdollHelper::OnStart() {
    for (const Ref<Collider> collider : Self().GetAllInChildren<Collider>(true)) {
        if (collider->Self().name != "GhostCollider") continue;
        collider->Self().SetActive(false);
        collider->SetEnabled(false);
    }
    EnableLimbColliders(false);
}

void RagdollHelper::SetRagdollState(State wanted) {
    // Stores the new state and returns if it was the same, so a repeated call neither restarts a
    // blend nor signals.
    if (std::exchange(state, wanted) == wanted) return;
    const bool isRagdoll = state == State::Ragdoll;
    if (navMeshAgent) navMeshAgent->SetEnabled(!isRagdoll);
    // A blend that ran on would hand a fallen character back to its animator.
    InterruptBlending();
    if (isRagdoll) {
        animator->SetEnabled(false);
        // A stopped blend leaves this flag set, and with the animator off `LateUpdate` would go on
        // posing limbs that physics should move.
        blending = false;
        SetKinematic(false);
    } else {
        blend = StartRoutine(BlendIE());
    }
    EnableLimbColliders(isRagdoll);
    onChangedState(state);
}

void RagdollHelper::ForcedCompletedBlending() {
    InterruptBlending();
    animator->SetEnabled(true);
    // Starts the animator over from its default state.
    animator->Self().SetActive(false);
    animator->Self().SetActive(true);
    SetKinematic(true);
    onBlendingCompleted();
}

Routine RagdollHelper::BlendIE() {
    blending = true;
    // Physics must let go before the fallen pose is recorded, since that pose is the fixed start
    // of the blend.
    SetKinematic(true);
    for (LerpData& limb : lerpDatas) {
        limb.initLocalPos = limb.transform->LocalPosition();
        limb.initLocalRot = limb.transform->LocalRotation();
    }
    // A duration of zero skips the loop, so nothing is divided by it and the recovery completes at
    // once.
    for (float time = 0; time < movingClip.lerpDuration;) {
        time += Time::DeltaTime();
        lerp = time / movingClip.lerpDuration;
        co_await NextFrame();
    }
    ForcedCompletedBlending();
}

void RagdollHelper::LateUpdate() {
    // The flag stays set after a finished blend; it is the enabled animator that ends the posing.
    if (!blending || animator->IsEnabled() || lerpDatas.empty()) return;
    // Sampling writes the clip's pose into the limbs, and the loop then reads it back as the
    // blend's goal. At a factor of 0.25 a two-second clip is sampled at 0.5, and a limb that fell
    // at 0 with its goal at 4 is put at 1.
    movingClip.clip->Sample(animator->GetSceneObject(), lerp * movingClip.clip->length);
    for (const LerpData& limb : lerpDatas) {
        limb.transform->SetLocalPosition(Lerp(limb.initLocalPos, limb.transform->LocalPosition(), lerp));
        limb.transform->SetLocalRotation(Slerp(limb.initLocalRot, limb.transform->LocalRotation(), lerp));
    }
}

void RagdollHelper::SetKinematic(bool isKinematic) {
    // The root body is set on its own, apart from the limbs in the list.
    rootRigidbody->isKinematic = isKinematic;
    for (const LerpData& limb : lerpDatas) limb.rigidbody->isKinematic = isKinematic;
}

void RagdollHelper::EnableLimbColliders(bool enabled) {
    for (const LerpData& limb : lerpDatas)
        if (const auto collider = limb.transform->Get<Collider>()) collider->SetEnabled(enabled);
}

}  // namespace Velmora
