// Keeps the scene's one guide arrow: makes it on first use, aims it on request and stops it when its target goes.
// The arrow's trail ends on the pad that serves its target, where the target has one, since that is where the player
// has to stand.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class TutorialArrowSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    /// The pad that one steps on to use a target: the hand-in area of the drill or the lift, the workshop's pad. Null
    /// for anything else.
    static Ref<Transform> PadOf(Ref<Transform> target);

private:
    void GenerateArrow(Ref<Transform> origin, Ref<Transform> target);
    void RemoveArrow();
};

}  // namespace Velmora
