// Plays the animators that are awake, in the order in which they woke.
#pragma once

#include <vector>

#include "engine/engine.h"

namespace Velmora {

class Animator;

class AnimationModule : public EngineModule {
public:
    void Add(Ref<Animator> animator) { animators.push_back(animator); }

    void AfterUpdate() override;
    /// Poses those that started a state too late for this frame's playing, so that no stale pose is drawn.
    void EndFrame() override;

private:
    std::vector<Ref<Animator>> animators;
};

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace Velmora
