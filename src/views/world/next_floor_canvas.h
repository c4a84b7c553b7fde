// The sign of the gate to the next floor.
#pragma once

#include "engine/scene/behaviour.h"

namespace Velmora {

class Text;

class NextFloorCanvas final : public Behaviour {
public:
    enum class AnimationMode { Idle, Enter, Max };

    Ref<Text> text;

    void Init(std::string label);
    void PlayAnimation(AnimationMode mode);
    void Describe(Fields& fields) override;
};

}  // namespace Velmora
