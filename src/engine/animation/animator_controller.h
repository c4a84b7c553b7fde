// The states of an animator and the ways between them, shared by all animators that use it.
// content/animation/README.md describes how a controller is written.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_transition.h"

namespace Velmora {

struct AnimatorState {
    /// A clip that has the state to itself when the blend parameter is at `threshold`.
    struct Motion {
        float threshold = 0;
        Ref<AnimationClip> clip;

        void Describe(Fields& fields) { fields("threshold", threshold)("clip", clip); }
    };

    Ref<AnimationClip> clip;
    /// What the state plays when it names no clip and blends none.
    std::shared_ptr<AnimationClip> ownClip = std::make_shared<AnimationClip>();
    std::string blendParameter;
    /// In rising order. Once loaded, a state with a single clip has it here too.
    std::vector<Motion> motions;
    float speed = 1;
    std::string speedParameter;
    Named<std::string> to;

    // Worked out at load. Parameters are places in the controller's list, or -1.
    std::vector<AnimatorTransition> transitions;
    int blendIndex = -1;
    int speedIndex = -1;
    /// For each motion, and each track of its clip, the place in the controller's properties.
    std::vector<std::vector<int>> trackProperties;

    void Describe(Fields& fields);
};

struct AnimatorLayer {
    Named<AnimatorState> states;
    /// The default state; the first when empty.
    std::string start;
    Named<std::string> any;
    /// Seconds of cross-fade for transitions that name none.
    float fade = 0;

    // Worked out at load.
    int startIndex = 0;
    std::vector<AnimatorTransition> anyTransitions;

    /// -1 when there is no such state.
    int IndexOf(std::string_view state) const;
    void Describe(Fields& fields);
};

class AnimatorController : public Asset {
public:
    /// Starting values. Once loaded, it also holds every parameter that a state or transition mentions.
    Named<float> parameters;

    /// The base layer first.
    const std::vector<AnimatorLayer>& Layers() const { return layers; }
    /// Each clip once, in the order of the states.
    const std::vector<Ref<AnimationClip>>& Clips() const { return clips; }
    /// Everything that any clip drives.
    const std::vector<PropertyPath>& Properties() const { return properties; }

    void Describe(Fields& fields) override;
    void OnLoaded() override;

private:
    void LinkState(const std::string& name, AnimatorState& state);
    std::vector<AnimatorTransition> ReadTransitions(const AnimatorLayer& layer, const Named<std::string>& texts);
    int ParameterIndex(std::string_view name);

    AnimatorLayer baseLayer;
    std::vector<AnimatorLayer> upperLayers;
    std::vector<AnimatorLayer> layers;
    std::vector<Ref<AnimationClip>> clips;
    std::vector<PropertyPath> properties;
};

}  // namespace Velmora
