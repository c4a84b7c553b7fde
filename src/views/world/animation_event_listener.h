// Turns the events of a character's clips into calls that carry the character's entity. It sits beside the animator.
#pragma once

#include <string>

#include "base/signal.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Entity;

class AnimationEventListener : public Behaviour, public AnimationEventReceiver {
public:
    static constexpr const char* hitEvent = "AnimationEventActivate";
    static constexpr const char* stepEvent = "AnimationEventActivate2";

    Ref<Entity> owner;
    Signal<void(Ref<Entity>)> onAnimationEventActivate;   ///< the pickaxe lands
    Signal<void(Ref<Entity>)> onAnimationEventActivate2;  ///< a foot lands

    void AnimationEventActivate() { onAnimationEventActivate(owner); }
    void AnimationEventActivate2() { onAnimationEventActivate2(owner); }

    void OnAnimationEvent(const std::string& name, const std::string&) override {
        if (name == hitEvent) AnimationEventActivate();
        if (name == stepEvent) AnimationEventActivate2();
    }
};

}  // namespace Velmora
