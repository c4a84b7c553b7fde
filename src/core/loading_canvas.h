// The screen that covers start-up and every scene change.
#pragma once

#include "base/task.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class AnimationClip;
class Animator;
class Slider;
class Text;

namespace Core {

class LoadingCanvas final : public Behaviour {
public:
    Ref<Animator> animator;
    Ref<Slider> progressSlider;
    /// Names the step that start-up is at.
    Ref<Text> debugProgressText;
    Ref<AnimationClip> fadeinAnimation;
    Ref<AnimationClip> fadeoutAnimation;

    /// Both last as long as their clip, in scaled time.
    Task<> FadeIn();
    Task<> FadeOut();

    void Describe(Fields& fields) override;
};

}  // namespace Core
}  // namespace Velmora
