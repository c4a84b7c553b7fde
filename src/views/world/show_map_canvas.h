// The pad in front of the map sign, which lights up under the player.
#pragma once

#include "engine/animation/animator.h"

namespace Velmora {

class ShowMapCanvas final : public Behaviour {
public:
    enum class AnimationMode { Idle, Enter, Max };

    void PlayAnimation(AnimationMode mode) { Self().Get<Animator>()->SetInteger("int_mode", static_cast<int>(mode)); }
};

}  // namespace Velmora
