// Passes the named moments of a clip on to whoever listens. It sits on the animator's own object, and a clip names a
// moment with the event [time, "TriggerEvent", "moment"].
#pragma once

#include <string>

#include "base/signal.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class AnimationEventBroadcaster : public Behaviour, public AnimationEventReceiver {
public:
    Signal<void(const std::string&)> OnEvent;

    void TriggerEvent(const std::string& eventName) { OnEvent(eventName); }

    void OnAnimationEvent(const std::string& name, const std::string& text) override {
        if (name == "TriggerEvent") TriggerEvent(text);
    }
};

}  // namespace Velmora
