// Drives the animators of the player and the miners from what happens in the game. It decides nothing.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class HumanRenderingSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    /// The body is kept out of physics until it has landed.
    void JumpForJoy(Ref<Entity> figure);
};

}  // namespace Velmora
