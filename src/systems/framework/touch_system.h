// Turns the first finger into hub notifications. It is first in the list, so every other system sees this frame's
// touch. A touch that began is followed by `onOneTouchEnded` or by `onOneTouchCanceled`: listen to both.
#pragma once

#include "core/touch/touch_reader.h"
#include "systems/framework/game_system.h"

namespace Velmora {

class TouchSystem final : public AGameSystem, public IUpdateSystem, public TouchReader {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override { Read(deltaTime); }

private:
    void Notify(Gesture gesture, Vec3 position) override { SignalFor(gesture, *gameEvent)(position); }
};

}  // namespace Velmora
