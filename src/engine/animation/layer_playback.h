// Where one animator is in one layer of its controller: the state, the time in it and any cross-fade.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_pose.h"

namespace Velmora {

class LayerPlayback {
public:
    /// The animator's parameters, which begin with the controller's in their order.
    using Parameters = std::vector<Animator::Parameter>;

    explicit LayerPlayback(const AnimatorLayer& layer) : layer(&layer), stateIndex(layer.startIndex) {}

    const AnimatorLayer& Layer() const { return *layer; }
    int StateIndex() const { return stateIndex; }
    /// The state as it will be in `laterSeconds`.
    AnimatorStateInfo Info(const Parameters& parameters, double laterSeconds) const;

    void Enter(int state, float normalizedTime, float fade, const AnimatorPose& pose);
    /// Takes the first transition that is due. Adds the triggers that it used to `usedTriggers`.
    void TakeTransition(const Parameters& parameters, const AnimatorPose& pose, std::vector<int>& usedTriggers);
    /// True when more time would change nothing.
    bool IsSettled(const Parameters& parameters) const;
    void Advance(double seconds, const Parameters& parameters, std::vector<const AnimationEvent*>& passedEvents);
    void AddTo(AnimatorPose& pose, const Parameters& parameters) const;

private:
    struct Mix {
        int motion = 0;
        float nextWeight = 0;
        /// The clip with the most weight, whose events count.
        const AnimationClip* leading = nullptr;
        float length = 0;
        /// Passes a second.
        double rate = 0;
    };

    /// What a mix is worked out from. Most frames change none of it, so the last mix is kept beside its inputs.
    struct MixInputs {
        int state = -1;
        float blend = 0;
        float speed = 0;

        bool operator==(const MixInputs&) const = default;
    };

    const AnimatorState& State() const { return layer->states[stateIndex].second; }
    const Mix& MixOf(const Parameters& parameters) const;
    Mix WorkOutMix(const MixInputs& inputs) const;
    bool IsDue(const AnimatorTransition& transition, const Parameters& parameters) const;
    void CollectEvents(const AnimationClip& clip, std::vector<const AnimationEvent*>& passedEvents) const;

    const AnimatorLayer* layer;
    int stateIndex;
    /// Normalised, and doubles so that a loop that runs for days keeps its pace.
    double time = 0;
    double previousTime = 0;
    bool isJustEntered = true;
    float fadeSeconds = 0;
    float fadeElapsed = 0;
    std::vector<AnimatorPose::Held> fadeStart;
    mutable MixInputs mixInputs;
    mutable Mix mix;
};

}  // namespace Velmora
