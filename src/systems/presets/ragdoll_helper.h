// Switches a character between limbs that physics moves and its animator, and on the way back blends each limb from
// where it fell into a recovery clip. Nothing in the game drives it.
#pragma once

#include "base/signal.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class AnimationClip;
class Animator;
class NavAgent;
class Rigidbody;

class RagdollHelper final : public Behaviour {
public:
    enum class State { Ragdoll, Animator };

    /// One limb. Its collider is the one on its own object.
    struct LerpData {
        Ref<Transform> transform;
        Ref<Rigidbody> rigidbody;
        Vec3 initLocalPos{0};
        Quat initLocalRot = noRotation;

        void Describe(Fields& fields);
    };

    struct AnimationClipData {
        Ref<AnimationClip> clip;
        float lerpDuration = 1;

        void Describe(Fields& fields);
    };

    std::vector<LerpData> lerpDatas;
    Ref<Transform> ragdollRoot;
    Ref<Rigidbody> rootRigidbody;
    Ref<Animator> animator;
    Ref<NavAgent> navMeshAgent;
    AnimationClipData movingClip;
    Signal<void(State)> onChangedState;
    Signal<void()> onBlendingCompleted;

    void SetRagdollState(State wanted);
    void InterruptBlending() { blend.Stop(); }
    void ForcedCompletedBlending();
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void LateUpdate() override;
    void SetKinematic(bool isKinematic);
    void EnableLimbColliders(bool enabled);
    Routine BlendIE();

    State state = State::Ragdoll;
    bool blending = false;
    /// Both the place in the recovery clip and its weight.
    float lerp = 0;
    Routine blend;
};

}  // namespace Velmora
